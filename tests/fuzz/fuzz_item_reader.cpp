// The one item reader over any bytes. The first byte chooses the kind of
// each read in turn (two bits a read); the rest is the file. Every read
// ends, an integer is a 16-bit one, a real is finite, and the items read,
// written by the one writer and read again, come back the same.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/item_io.h"
#include "fuzz_check.h"

namespace {

struct Item {
  int Kind = 0;  // 0 text, 1 integer, 2 real
  std::string Text;
  int Int = 0;
  double Real = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrock;
  if (size < 1) return 0;
  const std::uint8_t kinds = data[0];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  ItemReader reader(in);
  std::vector<Item> items;
  // Each read takes at least one separator or the stream's end.
  for (std::size_t n = 0; !reader.AtEnd(); ++n) {
    FUZZ_CHECK(n <= size + 1);
    Item item;
    item.Kind = (kinds >> (2 * (n % 4))) & 3;
    if (item.Kind == 3) item.Kind = 0;
    bool read = false;
    switch (item.Kind) {
      case 0:
        read = reader.ReadText(item.Text);
        FUZZ_CHECK(!read || item.Text.find_first_of("\r\n") == std::string::npos);
        break;
      case 1:
        read = reader.ReadInt(item.Int);
        FUZZ_CHECK(!read || (item.Int >= -32768 && item.Int <= 32767));
        break;
      default:
        read = reader.ReadReal(item.Real);
        FUZZ_CHECK(!read || std::isfinite(item.Real));
        break;
    }
    if (read) items.push_back(item);
  }

  std::ostringstream out;
  ItemWriter writer(out);
  for (const Item& item : items) {
    if (item.Kind == 0) writer.Text(item.Text);
    if (item.Kind == 1) writer.Int(item.Int);
    if (item.Kind == 2) writer.Real(item.Real);
  }
  writer.EndLine();
  std::istringstream again(out.str());
  ItemReader back(again);
  for (const Item& item : items) {
    if (item.Kind == 0) {
      std::string text;
      FUZZ_CHECK(back.ReadText(text));
      // The format cannot carry a double quote inside a text: the writer drops it.
      std::string expected;
      for (char c : item.Text)
        if (c != '"') expected += c;
      FUZZ_CHECK(text == expected);
    } else if (item.Kind == 1) {
      int value = 0;
      FUZZ_CHECK(back.ReadInt(value) && value == item.Int);
    } else {
      double value = 0;
      FUZZ_CHECK(back.ReadReal(value) && value == item.Real);
    }
  }
  FUZZ_CHECK(back.AtEnd());
  return 0;
}

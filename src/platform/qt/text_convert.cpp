/*
 * Converts texts between one-byte code page strings and UTF-16 QStrings one character at a time,
 * while file paths bypass the code page and go through QFile's own name encoding.
 */
#include "platform/qt/text_convert.h"

#include <QFile>

#include "platform/code_page.h"

namespace tavrock {

QString ToQString(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    out.append(QChar(static_cast<char16_t>(CodePageToUnicode(static_cast<unsigned char>(c)))));
  }
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(UnicodeToCodePage(ch.unicode()));
  }
  return out;
}

QString PathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tavrock

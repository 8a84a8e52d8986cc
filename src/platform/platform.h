#pragma once
// The one door to the outside world: dialogs, printer, clipboard, clock,
// random numbers, the diskette drive. Procedures get it by reference; the Qt
// implementation serves the program, a scripted one serves the tests.
//
// Texts cross this interface in the program's 8-bit code page (Windows-1252).

#include <optional>
#include <string>
#include <vector>

namespace tavrock {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// YesNoDefaultNo: Yes and No with No as the default button (Enter answers No).
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct PrinterFont {
  std::string Name = "Courier";
  double Size = 10;  // points; the font dialog offers halves such as 10.5
  bool Bold = false;
  bool Italic = false;
};

// One printed page: fixed-pitch lines, top to bottom.
using PrintedPage = std::vector<std::string>;

struct DateTimeValue {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A message box; a carriage return in the text starts a new line. With
  // beep set, the beep sounds first.
  virtual MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                               MsgButtons buttons, bool beep) = 0;
  virtual void Beep() = 0;
  // Input box; nullopt when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;
  // File dialogs; filter like "Text files (*.txt)|*.txt". nullopt when cancelled.
  virtual std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& filter,
                                                    const std::string& initialDir) = 0;
  virtual std::optional<std::string> SaveFileDialog(const std::string& title, const std::string& filter,
                                                    const std::string& initialDir,
                                                    const std::string& defaultName) = 0;
  // Font dialog limited to fixed-pitch fonts, opening on `initial`.
  virtual std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont& initial) = 0;
  // The print dialog; false when cancelled.
  virtual bool ChoosePrinter() = 0;
  // Prints the pages on the chosen printer in the chosen font; an empty text
  // on success, else the printer's error text (the job is aborted).
  virtual std::string PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) = 0;

  virtual void SetClipboardText(const std::string& text) = 0;

  virtual void BeginHourglass() = 0;
  virtual void EndHourglass() = 0;

  virtual DateTimeValue Now() = 0;
  virtual std::string ShortDate() = 0;  // today in the system's short date format
  virtual std::string ShortTime() = 0;  // now in the system's time format
  virtual char DecimalSign() = 0;

  // Random numbers in [0,1); Randomize seeds them from the clock.
  virtual void Randomize() = 0;
  virtual double Random() = 0;

  // Drive A:, a directory ending in "/"; DriveAPresent is false when it is
  // missing (a drive with no diskette).
  virtual std::string DriveADir() = 0;
  virtual bool DriveAPresent() = 0;
};

// Shows the hourglass for the lifetime of the guard.
class Hourglass {
 public:
  explicit Hourglass(Platform& p) : p_(p) { p_.BeginHourglass(); }
  ~Hourglass() { p_.EndHourglass(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  Platform& p_;
};

}  // namespace tavrock

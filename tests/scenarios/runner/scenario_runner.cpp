/*
 * Drives the program's main window from a text script and records what happens. Each line is a
 * command: it goes into the transcript, is dispatched to one method, and is followed by a
 * comparison of the visible windows with those noted after the command before. Files and queued
 * dialog answers are prepared first, then start builds the window, then commands act on controls
 * found by object name. The scripted platform writes into the same transcript, so its messages
 * fall between the commands that caused them. A failure stops the script but keeps the transcript
 * so far.
 */
#include "scenario_runner.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSysInfo>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "app/instance_guard.h"
#include "app/main_window.h"
#include "core/model.h"
#include "core/windows/hovedmenu.h"
#include "core/windows/status_window.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "widgets/child_form.h"
#include "widgets/grid_view.h"

namespace tavrock {

namespace {

namespace fs = std::filesystem;

// The last component of the directory that holds the program directories
// is longer than the 35 characters of the data directory that the status
// window shows, so that line reads the same on every machine.
constexpr const char* RootName = "tavrock-scenario-program-directories";

// Thrown by the command methods for a script that cannot be carried out. Run catches it as a
// std::exception and puts the line number in front, so the message needs none.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Drive A: is present while its directory exists.
class ScenarioPlatform : public ScriptedPlatform {
 public:
  bool DriveAPresent() override {
    // The disk is asked on each call, so a script can insert or take out the diskette while the
    // program runs by making or removing the directory A. The error_code form turns a failed
    // lookup into "not present" instead of an exception.
    std::error_code ec;
    return fs::is_directory(DriveA, ec);
  }
};

// A string of nothing but blanks gives an empty one; without that test, substr would be called
// with npos and throw.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string TakeWord(std::string& rest) {
  // Blanks before the word are skipped, but just one is removed after it. From "f.c   x" the word
  // is "f.c" and the rest is "  x", so a text argument keeps its own leading blanks.
  std::size_t b = rest.find_first_not_of(' ');
  if (b == std::string::npos) {
    rest.clear();
    return {};
  }
  std::size_t e = rest.find(' ', b);
  std::string word = rest.substr(b, e == std::string::npos ? std::string::npos : e - b);
  rest = e == std::string::npos ? std::string() : rest.substr(e + 1);
  return word;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match without end, hence the early return.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

// Q and S are the crossing points between the program's Windows-1252 strings and Qt's Unicode
// ones. Names and texts from the script have to pass through Q before they are compared with
// anything of Qt's.
QString Q(const std::string& s) { return ToQString(s); }
std::string S(const QString& s) { return FromQString(s); }

// The buttons value is the state after the event, so it is empty on a release. sendEvent delivers
// at once, which means the handlers have run when this returns.
void SendMouse(QWidget* target, QPoint pos, QEvent::Type type, Qt::MouseButton button) {
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Click(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(target, pos, QEvent::MouseButtonPress, button);
  SendMouse(target, pos, QEvent::MouseButtonRelease, button);
}

// Follows the order in which Qt delivers a real double click: press, release, double click,
// release. The first pair lets a view make the row under the mouse current before the double click
// arrives.
void DoubleClick(QWidget* target, QPoint pos) {
  Click(target, pos);
  SendMouse(target, pos, QEvent::MouseButtonDblClick, Qt::LeftButton);
  SendMouse(target, pos, QEvent::MouseButtonRelease, Qt::LeftButton);
}

// The words are compared with their case, so "ok" is refused and "OK" accepted. A misspelt answer
// fails on the line that queues it rather than when a box asks for it.
MsgAnswer ParseAnswer(const std::string& word) {
  static const std::pair<const char*, MsgAnswer> answers[] = {
      {"OK", MsgAnswer::Ok},        {"Cancel", MsgAnswer::Cancel}, {"Yes", MsgAnswer::Yes},
      {"No", MsgAnswer::No},        {"Retry", MsgAnswer::Retry},   {"Abort", MsgAnswer::Abort},
      {"Ignore", MsgAnswer::Ignore}};
  for (const auto& [name, answer] : answers)
    if (word == name) return answer;
  throw Failure("unknown answer \"" + word + "\" (OK, Cancel, Yes, No, Retry, Abort, Ignore)");
}

class Runner {
 public:
  // A slash at the end of the work directory is dropped before RootName is appended, so root_ has
  // one spelling: "/tmp/x/" and "/tmp/x" give the same path. Clean relies on that when it looks
  // for root_ in the transcript.
  Runner(std::string scenarioDir, const std::string& workDir) : scenarioDir_(std::move(scenarioDir)) {
    root_ = workDir;
    if (!root_.empty() && root_.back() == '/') root_.pop_back();
    root_ += std::string("/") + RootName;
    fs::create_directories(root_);
    platform_.Transcript = &transcript_;
    platform_.AutoOk = true;  // the transcript shows every OK box
  }

  ~Runner() {
    // The window goes first, while the model and the platform it was built on still exist, and the
    // instance lock is given up after it.
    window_.reset();
    guard_.reset();
  }

  // Reads the script line by line and turns a failure into result.Error instead of letting it out.
  // Lines that begin with a bar are gathered for a pending write; the rest are commands, blank
  // lines or # comments.
  ScenarioResult Run(const std::string& text) {
    ScenarioResult result;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    int lastLine = 0;
    try {
      while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        lineNumber_ = number;
        // Tested on the untrimmed line, before the comment test, so file content keeps blanks at
        // its end and may begin with #. The bar has to be in the first column; after a blank it
        // would be read as a command.
        if (!raw.empty() && raw[0] == '|') {
          if (!writing_) throw Failure("a content line without a write line before it");
          // One blank after the bar belongs to the notation. "| abc" and "|abc" both write "abc",
          // "|  abc" writes " abc", and a bar alone writes an empty line.
          writeContent_ += Expand(raw.size() > 1 && raw[1] == ' ' ? raw.substr(2) : raw.substr(1));
          writeContent_ += "\r\n";
          continue;
        }
        // Whatever is not a content line ends the pending write, even a blank line or a comment,
        // so the file is on disk before the next command runs.
        FinishWrite();
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        lastLine = number;
        // Recorded before the command runs, so its output and any error follow it in the
        // transcript.
        transcript_.push_back("> " + line);
        Execute(line);
        Observe();
      }
      lineNumber_ = number;
      // A write may be the last thing in the script, with no line after it to finish it.
      FinishWrite();
      CheckQueuesEmpty();
    } catch (const UnscriptedInteraction& e) {
      result.Error = "line " + std::to_string(lineNumber_) + ": " + e.what();
    } catch (const std::exception& e) {
      result.Error = "line " + std::to_string(lineNumber_) + ": " + e.what();
    }
    (void)lastLine;
    // Paths are replaced after the run, with prog_ at its final value. If the script named several
    // program directories, the earlier ones read as $ROOT/NAME.
    for (std::string line : transcript_) result.Transcript.push_back(Clean(line));
    result.Error = Clean(result.Error);
    return result;
  }

 private:
  // ---- Text of the transcript -------------------------------------------------

  std::string Clean(std::string line) const {
    // The longer path has to go first. prog_ begins with root_, so replacing root_ first would
    // leave "$ROOT/NAME" and prog_ would no longer be found.
    if (!prog_.empty()) ReplaceAll(line, prog_, "$PROG");
    ReplaceAll(line, root_, "$ROOT");
    return line;
  }

  std::string Expand(std::string arg) const {
    // Before the first program command prog_ is empty, and $PROG then expands to nothing.
    ReplaceAll(arg, "$PROG", prog_);
    return arg;
  }

  void Emit(const std::string& line) { transcript_.push_back(line); }

  // ---- Lines --------------------------------------------------------------------

  void Execute(const std::string& line) {
    // The order of the tests carries the rules: commands above the two checks on ended_ and
    // window_ work without a running program, those below need one. A new command belongs on the
    // side that fits it.
    std::string rest = line;
    std::string command = TakeWord(rest);
    if (command == "program") return Program(Trim(rest));
    if (command == "mkdir") return MakeDirectory(rest);
    if (command == "write") return BeginWrite(rest);
    if (command == "copy") return Copy(rest);
    if (command == "remove") return Remove(rest);
    if (command == "clock") return SetClock(rest);
    if (command == "instance-running") return InstanceRunning();
    if (command == "stale-lock") return StaleLock();
    if (command == "start") return Start();
    if (command == "answer") return QueueAnswer(rest);
    // The text is queued untrimmed, so blanks at its start count as typed. The trailing void()
    // lets a statement with a value be returned from a void function.
    if (command == "input") return platform_.Inputs.push_back(rest), void();
    if (command == "input-cancel") return platform_.Inputs.push_back(std::nullopt), void();
    if (command == "file-dialog") return platform_.Files.push_back(Expand(Trim(rest))), void();
    if (command == "file-dialog-cancel") return platform_.Files.push_back(std::nullopt), void();
    if (command == "font") return QueueFont(rest);
    if (command == "font-cancel") return platform_.Fonts.push_back(std::nullopt), void();
    if (command == "printer") return QueuePrinter(Trim(rest));
    if (command == "printer-error") return platform_.PrinterError = Trim(rest), void();
    // Stands above the checks because some of its forms, such as file and files, work before the
    // start and after the end; Show makes its own checks.
    if (command == "show") return Show(rest);
    // Asked before window_, which stays set after the program has ended and so cannot tell the two
    // cases apart.
    if (ended_) throw Failure("the program has ended");
    if (!window_) throw Failure("the program has not been started (start)");
    if (command == "menu") return Menu(Trim(rest));
    if (command == "set") return SetText(rest);
    if (command == "check") return Check(rest);
    if (command == "option") return Option(rest);
    if (command == "click") return ClickControl(rest);
    if (command == "select") return Select(rest);
    if (command == "select-cells") return SelectCells(rest);
    if (command == "dblclick") return DoubleClickControl(rest);
    if (command == "rightclick") return RightClick(rest);
    if (command == "key") return Key(rest);
    if (command == "type") return Type(rest);
    if (command == "focus") return Focus(rest);
    if (command == "activate") return Activate(Trim(rest));
    if (command == "close") return Close(Trim(rest));
    if (command == "grab") return Grab(rest);
    if (command == "resize") return ResizeWindow(rest);
    if (command == "unselect") return Unselect(rest);
    if (command == "minimise") return Minimise(Trim(rest));
    if (command == "restore") return Restore(Trim(rest));
    throw Failure("unknown command \"" + command + "\"");
  }

  void NeedNotStarted(const char* what) const {
    // window_ is set by Start and stays set until the runner goes, so this also refuses a second
    // start.
    if (window_) throw Failure(std::string(what) + " must come before start");
  }
  void NeedProgram() const {
    if (prog_.empty()) throw Failure("no program directory yet (program NAME)");
  }

  void Program(const std::string& name) {
    NeedNotStarted("program");
    // The name becomes part of a path that is deleted with its contents a few lines on, so a slash
    // or ".." must not lead out of root_.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
      throw Failure("program needs a plain directory name");
    prog_ = root_ + "/" + name;
    std::error_code ec;
    // A work directory given by the caller may still hold the files of an earlier run; the program
    // has to begin with an empty directory.
    fs::remove_all(prog_, ec);
    fs::create_directories(prog_);
  }

  // Takes the path off the front of rest and leaves what follows to the caller. A relative path is
  // placed under the program directory, an absolute one is used as it stands. Words end at a
  // blank, so a path cannot contain one.
  std::string PathArg(std::string& rest) {
    NeedProgram();
    std::string path = Expand(TakeWord(rest));
    if (path.empty()) throw Failure("a path is missing");
    if (path[0] != '/') path = prog_ + "/" + path;
    return path;
  }

  void MakeDirectory(std::string rest) { fs::create_directories(PathArg(rest)); }

  // Notes the target and nothing more; FinishWrite makes the file once the content lines are over.
  // With no content line the result is an empty file.
  void BeginWrite(std::string rest) {
    writePath_ = PathArg(rest);
    writeContent_.clear();
    writing_ = true;
  }

  void FinishWrite() {
    if (!writing_) return;
    writing_ = false;
    fs::create_directories(fs::path(writePath_).parent_path());
    std::ofstream out(writePath_, std::ios::binary);
    out << writeContent_;
    if (!out) throw Failure("cannot write " + writePath_);
  }

  void Copy(std::string rest) {
    std::string source = TakeWord(rest);
    if (source.empty()) throw Failure("copy needs a source and a target");
    // The source is relative to the scenario file, while the target is relative to the program
    // directory, so scenarios can keep their test data beside them.
    if (source[0] != '/') source = scenarioDir_ + "/" + source;
    std::string target = PathArg(rest);
    // A directory as target means a file of the same name inside it; copy_file itself needs the
    // full file name.
    if (fs::is_directory(target)) target += "/" + fs::path(source).filename().string();
    std::error_code ec;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) throw Failure("cannot copy " + source + ": " + ec.message());
  }

  void Remove(std::string rest) {
    std::error_code ec;
    // Removing a path that does not exist passes without a word.
    fs::remove_all(PathArg(rest), ec);
  }

  void SetClock(const std::string& rest) {
    // Filled in place, so a clock command after start changes the time the platform holds for the
    // running program.
    DateTimeValue& c = platform_.Clock;
    if (std::sscanf(rest.c_str(), " %d-%d-%d %d:%d:%d", &c.Year, &c.Month, &c.Day, &c.Hour, &c.Minute,
                    &c.Second) != 6)
      throw Failure("clock needs YYYY-MM-DD HH:MM:SS");
  }

  QString LockPath() const { return PathToQString(prog_ + "/tavrock.lock"); }

  // Plays the other copy of the program by taking its lock in this process. The lock is kept in a
  // member because a local one would be released on return, before start could run into it.
  void InstanceRunning() {
    NeedNotStarted("instance-running");
    NeedProgram();
    otherInstance_ = std::make_unique<QLockFile>(LockPath());
    otherInstance_->setStaleLockTime(0);
    if (!otherInstance_->tryLock(0)) throw Failure("cannot take the lock of the other instance");
  }

  void StaleLock() {
    NeedNotStarted("stale-lock");
    NeedProgram();
    // The lock of an instance that crashed: a process that is gone.
    pid_t child = fork();
    // _exit skips the exit handlers and buffered output that the child copied from this process; a
    // plain exit would run them a second time.
    if (child == 0) _exit(0);
    if (child < 0) throw Failure("cannot start a process for the stale lock");
    int status = 0;
    // Until it is waited for, an ended child keeps its process number in use and would still look
    // alive.
    waitpid(child, &status, 0);
    std::ofstream out(prog_ + "/tavrock.lock", std::ios::binary);
    // Process number, application name and host name are what QLockFile reads from a lock file.
    // The host has to be this machine, because a process number can be checked for life on its own
    // machine alone.
    out << child << "\n"
        << S(QCoreApplication::applicationName()) << "\n"
        << S(QSysInfo::machineHostName()) << "\n";
  }

  void Start() {
    NeedNotStarted("start");
    NeedProgram();
    // Both directories are stored with a slash at the end, unlike prog_ itself.
    model_.ProgramDir = prog_ + "/";
    platform_.DriveA = prog_ + "/A/";
    // The lock is tried before the window exists, because StartUp is told whether another instance
    // holds it.
    guard_ = std::make_unique<InstanceGuard>(LockPath());
    window_ = std::make_unique<h1>(model_, platform_);
    window_->SetAboutQtStep([this] { Emit("about Qt: Qt's licence notice"); });
    window_->resize(1024, 768);
    // StartUp can refuse, or the program can end while it runs; in both cases the window stays
    // unshown and Observe reports the end.
    if (window_->StartUp(!guard_->Acquired()) && !window_->ProgramEnded()) window_->show();
  }

  void QueueAnswer(std::string rest) {
    // Takes several answers from one line, in the order in which the boxes will ask: "answer Yes
    // OK" queues two.
    std::string word;
    while (!(word = TakeWord(rest)).empty()) platform_.Answers.push_back(ParseAnswer(word));
  }

  void QueueFont(const std::string& rest) {
    std::string text = Trim(rest);
    // The size stands after the last blank, since a font name may contain blanks: "Times New Roman
    // 12" splits into "Times New Roman" and 12.
    std::size_t blank = text.rfind(' ');
    if (blank == std::string::npos) throw Failure("font needs a name and a size");
    PrinterFont font;
    font.Name = Trim(text.substr(0, blank));
    font.Size = std::atof(text.c_str() + blank + 1);
    // atof gives 0 for a word that is no number, so this also catches a size that was left out.
    if (font.Size <= 0) throw Failure("font needs a size in points");
    platform_.Fonts.push_back(font);
  }

  void QueuePrinter(const std::string& word) {
    if (word == "print")
      platform_.Printers.push_back(true);
    else if (word == "cancel")
      platform_.Printers.push_back(false);
    else
      throw Failure("printer needs print or cancel");
  }

  // Run calls this after the last line. An answer left over means that a box or dialog the script
  // counted on did not appear, which would otherwise pass unnoticed.
  void CheckQueuesEmpty() const {
    std::string left;
    for (const std::string& item : platform_.Unused()) left += (left.empty() ? "" : "; ") + item;
    if (!left.empty()) throw Failure("queued but never asked for: " + left);
  }

  // ---- Windows and controls ----------------------------------------------------

  QWidget* Window(const std::string& name) const {
    // Looks for the main window, then a child form, then a visible top-level window such as a
    // dialog. It throws when nothing is found, so callers use the result without a null test.
    if (name == "h1") return window_.get();
    QWidget* form = window_->FindChildForm(Q(name));
    if (form != nullptr) return form;
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops)
      if (top->objectName() == Q(name) && top->isVisible()) return top;
    throw Failure("no window " + name + " is open");
  }

  // "window.control" -> the control.
  QWidget* Control(const std::string& ref) const {
    std::size_t dot = ref.find('.');
    if (dot == std::string::npos) throw Failure("\"" + ref + "\" is not WINDOW.CONTROL");
    QWidget* window = Window(ref.substr(0, dot));
    std::string name = ref.substr(dot + 1);
    // The MDI area is reached through the window's own accessor instead of a search by name.
    if (window == window_.get() && name == "MDIClient") return window_->mdiArea();
    // findChild searches at any depth, so a control inside a frame or group box is named directly
    // under its window.
    QWidget* control = window->findChild<QWidget*>(Q(name));
    if (control == nullptr) throw Failure("window " + ref.substr(0, dot) + " has no control " + name);
    return control;
  }

  void Menu(const std::string& name) {
    QAction* action = window_->MenuItem(Q(name));
    // A separator or the head of a submenu cannot be triggered, so it counts as no item.
    if (action == nullptr || action->isSeparator() || action->menu() != nullptr)
      throw Failure("no menu item " + name);
    // A disabled item is a result and not an error: the line in the transcript lets a scenario
    // show that the program blocks it.
    if (!action->isEnabled()) {
      Emit("menu item " + name + " is disabled: nothing happens");
      return;
    }
    action->trigger();
  }

  void SetText(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    QString text = Q(Expand(rest));
    // The directory tree takes a path instead of a text and has to be caught before the tests by
    // widget type. A directory that cannot be reached is noted in the transcript and the script
    // goes on.
    if (hovedmenu* selection = window_->SelectionWindow();
        selection != nullptr && control == selection->DirectoryTree()) {
      if (!selection->ChangeDirectory(text)) Emit("Dir1: the directory cannot be reached");
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      // Setting the focus first gives the control that had it its focus-out handling, as if the
      // user had moved over.
      edit->setFocus();
      edit->setText(text);
      // Qt emits textEdited for typing but not for setText, so handlers connected to it would not
      // run without this line.
      emit edit->textEdited(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
      plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
      rich->setPlainText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      // Text that is no number gives 0, and the spin box holds the value within its own range.
      spin->setValue(text.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      // A combo box without an edit field can take one of its entries and nothing else, so the
      // text has to be found in the list.
      if (combo->isEditable())
        combo->setEditText(text);
      else
        SelectInCombo(combo, text);
    } else {
      throw Failure(ref + " takes no text");
    }
  }

  void Check(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* box = qobject_cast<QAbstractButton*>(Control(ref));
    std::string state = Trim(rest);
    if (box == nullptr || !box->isCheckable()) throw Failure(ref + " is not a check box");
    if (state != "on" && state != "off") throw Failure("check needs on or off");
    // click() toggles and runs the handlers, so it is used just when the state differs. A box
    // already in the wanted state triggers nothing.
    if (box->isChecked() != (state == "on")) box->click();
  }

  void Option(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* button = qobject_cast<QAbstractButton*>(Control(ref));
    if (button == nullptr) throw Failure(ref + " is not an option button");
    // An option that is already chosen is left alone, so its handler does not run again.
    if (!button->isChecked()) button->click();
  }

  void ClickControl(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    // The disabled state is reported first, since click() on a disabled button would do nothing
    // and leave no trace.
    if (!control->isEnabled()) {
      Emit(ref + " is disabled: nothing happens");
      return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->click();
      return;
    }
    // Controls that are no buttons get a real press and release at their centre.
    Click(control, control->rect().center());
  }

  void SelectInCombo(QComboBox* combo, const QString& text) {
    int index = combo->findText(text);
    if (index < 0) throw Failure("no entry \"" + S(text) + "\" in " + S(combo->objectName()));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit these two signals, which Qt keeps for a choice by the user.
    // They are sent even when the entry was current already, as when a user picks the same entry
    // again.
    emit combo->activated(index);
    emit combo->textActivated(text);
  }

  // Makes up to three passes over the whole list, from strict to loose, so an exact text wins over
  // a longer row above it: "Player 1" finds that row even if "Player 10" comes first. Within a
  // pass the first hit is taken.
  QListWidgetItem* ListRow(QListWidget* list, const QString& text) const {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == text) return list->item(i);
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().startsWith(text)) return list->item(i);
    // Rows that begin with blanks (right-aligned numbers) by their text after them.
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text().trimmed().startsWith(text)) return list->item(i);
    throw Failure("no row \"" + S(text) + "\" in " + S(list->objectName()));
  }

  QTreeWidgetItem* TreeItem(QTreeWidget* tree, const QString& text) const {
    // Searches all levels, and the first hit is used when several branches hold an item of the
    // same text.
    const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty()) throw Failure("no item \"" + S(text) + "\" in " + S(tree->objectName()));
    return items.front();
  }

  void Select(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    QString text = Q(Expand(rest));
    if (auto* list = qobject_cast<QListWidget*>(control)) {
      QListWidgetItem* item = ListRow(list, text);
      // In a list with single selection the old row must go. In the other two modes it stays, so
      // repeated select commands build up a selection.
      if (list->selectionMode() != QAbstractItemView::ExtendedSelection &&
          list->selectionMode() != QAbstractItemView::MultiSelection)
        list->clearSelection();
      // The Select flag adds the row; the plain form of setCurrentItem would replace a selection
      // built up so far.
      list->setCurrentItem(item, QItemSelectionModel::Select);
      item->setSelected(true);
      list->setFocus();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      SelectInCombo(combo, text);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      tree->setCurrentItem(TreeItem(tree, text));
      tree->setFocus();
    } else {
      throw Failure(ref + " has no rows");
    }
  }

  void SelectCells(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* grid = qobject_cast<GridView*>(Control(ref));
    if (grid == nullptr) throw Failure(ref + " is not a grid");
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // The order is row, column, row, column, whereas the show command prints the rows first and
    // then the columns.
    if (std::sscanf(rest.c_str(), " %d %d %d %d", &r1, &c1, &r2, &c2) != 4)
      throw Failure("select-cells needs FIRSTROW FIRSTCOL LASTROW LASTCOL");
    grid->SetSelection(r1, c1, r2, c2);
    grid->setFocus();
  }

  void DoubleClickControl(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    QString text = Q(Expand(Trim(rest)));
    // The area has no rows to look for, so the double click goes to a point in the corner of its
    // viewport.
    if (control == window_->mdiArea()) {
      DoubleClick(window_->mdiArea()->viewport(), QPoint(1, 1));
      return;
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
      // Without a text the current row is used, so a select command can come before a plain
      // dblclick.
      QListWidgetItem* item = text.isEmpty() ? list->currentItem() : ListRow(list, text);
      if (item == nullptr) throw Failure(ref + " has no selected row");
      // The row's rectangle is in viewport coordinates, so a row scrolled out of view would give a
      // point outside the viewport and the click would miss it.
      list->scrollToItem(item);
      list->setFocus();
      DoubleClick(list->viewport(), list->visualItemRect(item).center());
      return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      QTreeWidgetItem* item = text.isEmpty() ? tree->currentItem() : TreeItem(tree, text);
      if (item == nullptr) throw Failure(ref + " has no selected item");
      tree->scrollToItem(item);
      DoubleClick(tree->viewport(), tree->visualItemRect(item).center());
      return;
    }
    DoubleClick(control, control->rect().center());
  }

  void RightClick(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    QWidget* target = control;
    // Item views handle the mouse in their viewport; a click sent to the view itself would not
    // reach a row.
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) target = view->viewport();
    Click(target, QPoint(2, 2), Qt::RightButton);
  }

  // "key KEY": a key of the keyboard, to whatever has the focus, through
  // Qt's own dispatch (shortcuts, access keys, default buttons, an open
  // menu). "key WINDOW.CONTROL KEY": a key sent to that control alone.
  void Key(std::string rest) {
    // Looks ahead in a copy, because PressKey needs the argument whole. A dot alone does not
    // decide: "key Alt+." has one in its first word but nothing after it, so it is a plain key
    // press.
    std::string probe = rest;
    std::string first = TakeWord(probe);
    if (first.find('.') == std::string::npos || Trim(probe).empty()) return PressKey(Trim(rest));
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    std::string name = Trim(rest);
    QKeySequence sequence = QKeySequence::fromString(Q(name));
    if (sequence.isEmpty()) throw Failure("unknown key \"" + name + "\"");
    QKeyCombination combination = sequence[0];
    // Edit fields insert the event's text and not its key code, so a single character has to carry
    // itself. Longer names such as F5 carry no text.
    QString text;
    if (combination.key() == Qt::Key_Return || combination.key() == Qt::Key_Enter)
      text = QStringLiteral("\r");
    else if (name.size() == 1)
      text = Q(name);
    control->setFocus();
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
    QApplication::sendEvent(control, &release);
  }

  static QKeyCombination KeyOf(const std::string& name) {
    // "Enter" is the main Enter key; the keypad's is "Num+Enter".
    if (name == "Enter") return QKeyCombination(Qt::Key_Return);
    QKeySequence sequence = QKeySequence::fromString(Q(name));
    // More than one key means a chord like "Ctrl+K, Ctrl+C", which a single press cannot stand
    // for.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
      throw Failure("unknown key \"" + name + "\"");
    return sequence[0];
  }

  // The window the keyboard types into: the focused one, else the main window.
  QWindow* KeyboardWindow() const {
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    return window_->windowHandle();
  }

  void PressKey(const std::string& name) {
    if (name.empty()) throw Failure("key needs a key (Enter, Tab, Escape, Alt+P ...)");
    const QKeyCombination combination = KeyOf(name);
    QTest::keyClick(KeyboardWindow(), combination.key(), combination.keyboardModifiers());
  }

  // "type TEXT": each character as a key of the keyboard.
  void Type(const std::string& rest) {
    const QString text = Q(Expand(rest));
    if (text.isEmpty()) throw Failure("type needs a text");
    for (const QChar c : text) {
      // keyClick takes a plain char here, so other characters could not be passed on.
      if (c.unicode() < 0x20 || c.unicode() > 0x7e) throw Failure("type takes printable ASCII characters");
      QTest::keyClick(KeyboardWindow(), static_cast<char>(c.unicode()));
      // Run after each character, and the keyboard window is looked up anew for the next one, so
      // the rest of the text follows the focus if a character opens a window.
      QApplication::processEvents();
    }
  }

  void Focus(std::string rest) { Control(TakeWord(rest))->setFocus(); }

  void Activate(const std::string& name) {
    QWidget* form = Window(name);
    // A form without a frame in the MDI area is not activated, and the command then does nothing.
    if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
      window_->mdiArea()->setActiveSubWindow(window);
  }

  void Close(const std::string& name) {
    if (name == "h1") {
      window_->close();
      return;
    }
    QWidget* form = Window(name);
    // The frame is closed rather than the form: it asks the form in turn, and without it an empty
    // frame could stay behind.
    if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
      window->close();
    else
      form->close();
  }

  // The frame of a child window (the form itself when it has none).
  QWidget* FrameOf(const std::string& name) const {
    QWidget* form = Window(name);
    if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return window;
    return form;
  }

  // "resize WINDOW WIDTH HEIGHT": drags a child window's border to an outer
  // size in twips.
  void ResizeWindow(std::string rest) {
    std::string name = TakeWord(rest);
    int width = 0, height = 0;
    if (std::sscanf(rest.c_str(), " %d %d", &width, &height) != 2 || width < 0 || height < 0)
      throw Failure("resize needs WINDOW WIDTH HEIGHT (twips)");
    FrameOf(name)->resize(PixelsOf(width), PixelsOf(height));
    QApplication::processEvents();
  }
  // 15 twips to the pixel, with 7 added to round to the nearest: 22 gives 1 and 23 gives 2.
  // ResizeWindow refuses negative sizes beforehand, for which this would round differently.
  static int PixelsOf(int twips) { return (twips + 7) / 15; }
  // Results are multiples of 15, so a width set to 1000 twips becomes 67 pixels and is shown as
  // 1005.
  static std::string TwipsOf(int pixels) { return std::to_string(pixels * 15); }

  void Minimise(const std::string& name) {
    FrameOf(name)->showMinimized();
    QApplication::processEvents();
  }
  void Restore(const std::string& name) {
    FrameOf(name)->showNormal();
    QApplication::processEvents();
  }

  void Unselect(std::string rest) {
    auto* list = qobject_cast<QListWidget*>(Control(TakeWord(rest)));
    if (list == nullptr) throw Failure("unselect works on a list");
    // The current row stays current, so a later dblclick without a text still acts on it.
    list->clearSelection();
  }

  // A picture of the main window, for a look at the layout; not part of the
  // transcript.
  void Grab(std::string rest) {
    std::string path = PathArg(rest);
    if (!window_->grab().save(PathToQString(path), "PNG")) throw Failure("cannot save the picture " + path);
  }

  // ---- Shows --------------------------------------------------------------------

  void Show(std::string rest) {
    std::string what = TakeWord(rest);
    // The two file forms need a program directory but no window, so they are handled before the
    // checks.
    if (what == "file") return ShowFile(rest);
    if (what == "files") return ShowFiles(rest);
    if (!window_) throw Failure("the program has not been started (start)");
    if (what == "status") return ShowStatus();
    if (what == "windows") return ShowWindows();
    if (what == "caption") return Emit("caption: " + S(window_->windowTitle()));
    if (what == "menu") {
      std::string name = Trim(rest);
      QAction* action = window_->MenuItem(Q(name));
      if (action == nullptr) throw Failure("no menu item " + name);
      return Emit("menu " + name + (action->isEnabled() ? " enabled" : " disabled"));
    }
    // The forms above can still be asked after the end, when the status window or the caption may
    // be of interest; those below read controls and need a live program.
    if (ended_) throw Failure("the program has ended");
    if (what == "list") return ShowList(rest);
    if (what == "text") return ShowText(rest);
    if (what == "grid") return ShowGrid(rest);
    if (what == "top") return ShowTop(rest);
    if (what == "size") return ShowSize(Trim(rest));
    if (what == "selected") return ShowSelected(rest);
    if (what == "focus") return ShowFocus();
    if (what == "checked") return ShowChecked(rest);
    throw Failure(
        "show what? (status, windows, caption, menu, list, text, grid, top, size, selected, focus, checked, "
        "file, files)");
  }

  void ShowChecked(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* button = qobject_cast<QAbstractButton*>(Control(ref));
    if (button == nullptr || !button->isCheckable()) throw Failure(ref + " is not a check box or an option");
    Emit("checked " + ref + ": " + (button->isChecked() ? "on" : "off"));
  }

  // The control that has the keyboard focus, as WINDOW.CONTROL; an open
  // menu as "menu NAME".
  void ShowFocus() {
    // An open menu takes the keyboard while the focus widget behind it stays set, so the popup has
    // to be asked first.
    if (QWidget* popup = QApplication::activePopupWidget())
      return Emit("focus: menu " + S(popup->objectName()));
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return Emit("focus: none");
    // A control's own parts (a combo box's edit, a list's viewport) have no name.
    QWidget* control = focus;
    while (control != nullptr && control->objectName().isEmpty()) control = control->parentWidget();
    // Climbs separately from the search for a named control: this walk looks for the child form
    // around the focus and stops at a window's border.
    QWidget* form = focus;
    while (form != nullptr && qobject_cast<ChildForm*>(form) == nullptr && !form->isWindow())
      form = form->parentWidget();
    if (form == nullptr || qobject_cast<ChildForm*>(form) == nullptr) {
      // The focus can rest on the MDI frame itself, which lies outside the form it holds, so the
      // climb does not meet that form.
      if (auto* frame = qobject_cast<QMdiSubWindow*>(focus); frame != nullptr && frame->widget() != nullptr)
        return Emit("focus: " + S(frame->widget()->objectName()) + " (its frame)");
      return Emit("focus: h1" +
                  (control != nullptr && control != window_.get() ? "." + S(control->objectName()) : ""));
    }
    if (control == form || control == nullptr) return Emit("focus: " + S(form->objectName()));
    Emit("focus: " + S(form->objectName()) + "." + S(control->objectName()));
  }

  void ShowFile(std::string rest) {
    std::string path = PathArg(rest);
    std::ifstream in(path, std::ios::binary);
    // A missing file is a result the script can show, so it does not fail the run.
    if (!in) return Emit("file " + path + ": missing");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Emit("file " + path + ":");
    // Lines end in CR LF; any other line end is marked, so the transcript
    // holds the file byte for byte.
    std::size_t start = 0;
    while (start < content.size()) {
      // Finds the nearest CR or LF and then looks at the pair. For "a", CR LF, "b", LF, "c" the
      // output is "a" unmarked, "b [LF]" and "c [no line end]".
      std::size_t end = content.find_first_of("\r\n", start);
      if (end == std::string::npos) {
        Emit("  | " + content.substr(start) + " [no line end]");
        break;
      }
      std::string line = content.substr(start, end - start);
      if (content.compare(end, 2, "\r\n") == 0) {
        Emit("  | " + line);
        start = end + 2;
      } else {
        Emit("  | " + line + (content[end] == '\r' ? " [CR]" : " [LF]"));
        start = end + 1;
      }
    }
  }

  void ShowFiles(std::string rest) {
    std::string path = PathArg(rest);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return Emit("directory " + path + ": missing");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path, ec))
      names.push_back(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    // The directory iterator gives no fixed order, and without sorting the transcript could differ
    // between machines.
    std::sort(names.begin(), names.end());
    Emit("directory " + path + ":");
    for (const std::string& name : names) Emit("  " + name);
  }

  void ShowStatus() {
    Status* status = window_->StatusWindow();
    if (status == nullptr || !status->isVisible()) return Emit("status window: not shown");
    Emit("status window \"" + S(status->windowTitle()) + "\":");
    for (const std::string& line : status->Lines()) Emit("  | " + line);
  }

  void ShowWindows() {
    Emit("windows:");
    // Creation order does not change when another window is activated, so the listing stays
    // comparable.
    const QList<QMdiSubWindow*> windows = window_->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* w : windows)
      if (w->isVisible() && w->widget() != nullptr)
        Emit("  " + S(w->widget()->objectName()) + " \"" + S(w->widget()->windowTitle()) + "\"" +
             (w == window_->mdiArea()->activeSubWindow() ? " (active)" : ""));
  }

  void ShowList(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    Emit("list " + ref + ":");
    if (auto* list = qobject_cast<QListWidget*>(control)) {
      for (int i = 0; i < list->count(); ++i)
        Emit(std::string(list->item(i)->isSelected() ? "  * " : "  | ") + S(list->item(i)->text()));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      for (int i = 0; i < combo->count(); ++i)
        Emit(std::string(i == combo->currentIndex() ? "  * " : "  | ") + S(combo->itemText(i)));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      // Visits the items of closed branches too. The depth is counted through the parents and
      // shown as two blanks a level.
      for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
        Emit(std::string((*it) == tree->currentItem() ? "  * " : "  | ") +
             std::string(static_cast<std::size_t>(depth) * 2, ' ') + S((*it)->text(0)));
      }
    } else {
      throw Failure(ref + " has no rows");
    }
  }

  // The first visible row of a list: its number (from 0) and its text.
  void ShowTop(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* list = qobject_cast<QListWidget*>(Control(ref));
    if (list == nullptr) throw Failure(ref + " is not a list");
    // Lets a pending layout or scroll take effect first; itemAt would otherwise answer for the old
    // position.
    QApplication::processEvents();
    QListWidgetItem* top = list->itemAt(QPoint(2, 2));
    if (top == nullptr) return Emit("top of " + ref + ": no row");
    Emit("top of " + ref + ": row " + std::to_string(list->row(top)) + " | " + S(top->text()));
  }

  // Only the selected rows of a list, with their numbers (from 0).
  void ShowSelected(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* list = qobject_cast<QListWidget*>(Control(ref));
    if (list == nullptr) throw Failure(ref + " is not a list");
    int count = 0;
    // Counted in a pass of its own because the heading with the total comes before the rows.
    for (int i = 0; i < list->count(); ++i) count += list->item(i)->isSelected() ? 1 : 0;
    Emit("selected in " + ref + ": " + std::to_string(count) + " of " + std::to_string(list->count()) +
         " rows");
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->isSelected()) Emit("  " + std::to_string(i) + " | " + S(list->item(i)->text()));
  }

  // A child window's outer size and place and the size of each named list
  // inside it, in twips.
  void ShowSize(const std::string& name) {
    // The first line measures the frame, border included. A list's position is relative to the
    // widget that holds it, not to the frame.
    QWidget* frame = FrameOf(name);
    Emit("window " + name + ": " + TwipsOf(frame->width()) + " x " + TwipsOf(frame->height()) + " twips at " +
         TwipsOf(frame->x()) + "," + TwipsOf(frame->y()) + (frame->isMinimized() ? " (minimised)" : ""));
    const QList<QListWidget*> lists = Window(name)->findChildren<QListWidget*>();
    for (QListWidget* list : lists)
      if (!list->objectName().isEmpty())
        Emit("  " + S(list->objectName()) + ": " + TwipsOf(list->width()) + " x " + TwipsOf(list->height()) +
             " twips at " + TwipsOf(list->x()) + "," + TwipsOf(list->y()));
  }

  void ShowGrid(std::string rest) {
    std::string ref = TakeWord(rest);
    auto* grid = qobject_cast<GridView*>(Control(ref));
    if (grid == nullptr) throw Failure(ref + " is not a grid");
    GridView::Selection selection = grid->CurrentSelection();
    Emit("grid " + ref + " (selected rows " + std::to_string(selection.FirstRow) + "-" +
         std::to_string(selection.LastRow) + ", columns " + std::to_string(selection.FirstCol) + "-" +
         std::to_string(selection.LastCol) + "):");
    for (int r = 0; r < grid->Rows(); ++r) {
      std::string line = "  |";
      for (int c = 0; c < grid->Cols(); ++c) line += " " + grid->Text(r, c) + " |";
      Emit(line);
    }
  }

  void ShowText(std::string rest) {
    std::string ref = TakeWord(rest);
    QWidget* control = Control(ref);
    // The first type that fits decides which text is read. Labels have no case of their own and
    // come in through their "text" property; what has none falls back to its window title.
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
      text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
      text = combo->currentText();
    else if (auto* box = qobject_cast<QGroupBox*>(control))
      text = box->title();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
      text = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
      text = rich->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
      text = button->text();
    else if (control->metaObject()->indexOfProperty("text") >= 0)
      text = control->property("text").toString();
    else
      text = control->windowTitle();
    Emit("text " + ref + (control->isVisible() ? "" : " (hidden)") + ": \"" + S(text) + "\"");
  }

  // ---- What changed on the screen ------------------------------------------------

  void Observe() {
    // Reports the difference between the child windows now and those in shown_, then stores the
    // new state. Run calls it after each command, so a change appears below the command that
    // caused it.
    if (!window_) return;
    QApplication::processEvents();
    // processEvents leaves deleteLater requests alone, so they are delivered here. Otherwise a
    // form that was closed and marked for deletion would still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each child form: shown, or hidden (open but not visible).
    std::vector<std::pair<std::string, std::string>> shown;
    std::vector<std::string> hidden;
    // After the end nothing is collected, so the windows noted before are reported as closed,
    // ahead of the line "program ended".
    if (!window_->ProgramEnded()) {
      const QList<QMdiSubWindow*> windows = window_->mdiArea()->subWindowList(QMdiArea::CreationOrder);
      for (QMdiSubWindow* w : windows) {
        QWidget* form = w->widget();
        if (form == nullptr) continue;
        std::string name = S(form->objectName());
        // An invisible form counts as hidden if the main window still finds it by name; one it no
        // longer knows is left out and so reads as closed.
        if (w->isVisible())
          shown.emplace_back(name, S(form->windowTitle()));
        else if (window_->FindChildForm(form->objectName()) == form)
          hidden.push_back(name);
      }
    }
    for (const auto& old : shown_) {
      if (std::find(shown.begin(), shown.end(), old) != shown.end()) continue;
      // Pairs of name and caption are compared first, then the name alone. A form whose caption
      // goes from A to B is thus not reported as closed but once as shown, with caption B.
      bool stillShown =
          std::any_of(shown.begin(), shown.end(), [&](const auto& w) { return w.first == old.first; });
      if (stillShown) continue;  // a new caption: reported below
      bool isHidden = std::find(hidden.begin(), hidden.end(), old.first) != hidden.end();
      Emit((isHidden ? "window hidden: " : "window closed: ") + old.first);
    }
    for (const auto& current : shown)
      if (std::find(shown_.begin(), shown_.end(), current) == shown_.end())
        Emit("window shown: " + current.first + " \"" + current.second + "\"");
    shown_ = std::move(shown);
    std::string caption = S(window_->windowTitle());
    // caption_ starts empty, so the first title is reported after start. The title is ignored once
    // the program has ended.
    if (caption != caption_ && !window_->ProgramEnded()) {
      caption_ = caption;
      Emit("caption: " + caption);
    }
    if (window_->ProgramEnded() && !ended_) {
      // Makes the message appear once, although commands such as show still lead here afterwards,
      // and from now on Execute refuses the commands that work on controls.
      ended_ = true;
      Emit("program ended");
    }
  }

  std::string scenarioDir_;
  std::string root_;
  std::string prog_;
  // A member, so that the handlers in Run can name the line reached when a failure comes out of a
  // nested call.
  int lineNumber_ = 0;
  bool writing_ = false;
  std::string writePath_;
  std::string writeContent_;
  std::vector<std::string> transcript_;
  // Name and caption of each child form visible after the previous command.
  std::vector<std::pair<std::string, std::string>> shown_;
  std::string caption_;
  bool ended_ = false;

  // Declared before window_, which is constructed on the model and the platform, so that both
  // outlive it.
  Model model_;
  ScenarioPlatform platform_;
  // Holds the lock taken by instance-running until the runner goes.
  std::unique_ptr<QLockFile> otherInstance_;
  std::unique_ptr<InstanceGuard> guard_;
  std::unique_ptr<h1> window_;
};

}  // namespace

ScenarioResult RunScenario(const std::string& text, const std::string& scenarioDir,
                           const std::string& workDir) {
  // A new runner per call, so no window, model or queue carries over; files do if the same work
  // directory is passed again. The result is complete before the runner closes the window, so
  // nothing written during that closing is in it.
  Runner runner(scenarioDir, workDir);
  return runner.Run(text);
}

}  // namespace tavrock

/*
 * Builds the menus, binds their items to commands and manages the child windows from start-up to
 * exit. A chosen item sends its object name to RunCommand, which looks it up in commands_, while
 * items_ maps the same name to the action. Children come in through AddChild, which frames a form
 * and watches both; a close marks them, and IsClosed reads that mark while deletion is pending.
 * lastActive_ keeps a child's Activate step from running twice for one activation. Leaving, by
 * menu or close box, unloads the children before an open tournament is saved.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <stdexcept>

#include "app/command_registry.h"
#include "core/files/setup_files.h"
#include "core/model.h"
#include "core/tournament/backup.h"
#include "core/tournament/exit_tournament.h"
#include "core/tournament/open_tournament.h"
#include "core/tournament/startup.h"
#include "core/tournament_phase.h"
#include "core/windows/hovedmenu.h"
#include "core/windows/status_window.h"
#include "help/windows/help_commands.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "platform/platform.h"
#include "platform/qt/text_convert.h"
#include "widgets/list_copy.h"

using tavrock::FromQString;
using tavrock::ToQString;

namespace {

// Shown by About, before Qt's own notice.
const char* const LicenceText =
    "\r\rCopyright (c) the Tavrock developers.\r\r"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
    "software, to deal in the software without restriction, including the rights to use, copy, "
    "modify, merge, publish, distribute, sublicense and sell copies of it, provided that this "
    "notice is included in all copies.\r\r"
    "The software is provided \"as is\", without warranty of any kind.\r\r"
    "This program uses the Qt toolkit under the GNU Lesser General Public License version 3; "
    "Qt's own notice follows.";

// Set on a child form when it is asked to close.
const char* const ClosingProperty = "tavrockClosing";

// A form that has been closed waits for its deletion: it is not open.
bool IsClosed(const QWidget* form) {
  // Both signs are needed: a form may be hidden and still in use, and the property stays set on a
  // form that refused to close and is still visible. Null counts as closed, so callers can pass a
  // pointer that was never set or was reset.
  return form == nullptr || (form->isHidden() && form->property(ClosingProperty).toBool());
}

}  // namespace

h1::h1(tavrock::Model& model, tavrock::Platform& platform, QWidget* parent)
    : QMainWindow(parent), model_(model), platform_(platform) {
  setObjectName(QStringLiteral("h1"));
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MDIClient"));
  // Mouse events of the empty MDI area arrive at its viewport, so the double click that brings
  // back the selection window is caught there.
  mdi_->viewport()->installEventFilter(this);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &h1::OnSubWindowActivated);
  aboutQt_ = [this] { QMessageBox::aboutQt(this); };
  // The order matters. BuildMenus fills items_, whose names the tables are checked against, and
  // the window's own commands are in place before the tables, so that a table claiming one of them
  // is found out. A table that does not fit ends the constructor with std::logic_error.
  BuildMenus();
  RegisterOwnCommands();
  RegisterCommandTables(AllCommandTables());
  SetReadMeCommand([this](int index) { ReadMeCommand(*this, index); });
  setWindowTitle(ToQString(model_.ProgramTitle));
}

h1::~h1() {
  // The children go after this object has stopped being an h1: none of
  // their signals or events may reach it then.
  disconnect(mdi_, nullptr, this, nullptr);
  // The base class deletes the MDI area and its children only after this body has run, so the
  // filters come off while this is still an h1.
  mdi_->viewport()->removeEventFilter(this);
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  for (QMdiSubWindow* window : windows)
    if (QWidget* form = window->widget()) form->removeEventFilter(this);
}

// ---- Menus ------------------------------------------------------------------

QAction* h1::AddItem(QMenu* menu, const char* name, const char* caption, int key) {
  // The name serves as the action's object name, as its key in items_ and as the key of its
  // command.
  auto* action = menu->addAction(QString::fromLatin1(caption));
  QString objectName = QString::fromLatin1(name);
  action->setObjectName(objectName);
  // A key of 0 stands for no shortcut.
  if (key != 0) action->setShortcut(QKeySequence(key));
  // The name is captured, not the command, so commands can be set, replaced or removed after the
  // menus are built. An item without a command does nothing when chosen.
  connect(action, &QAction::triggered, this, [this, objectName] { RunCommand(objectName); });
  items_[objectName] = action;
  return action;
}

void h1::AddSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  // Separators are listed too, so they can be looked up by name like any item and appear in
  // MenuItemNames.
  items_[action->objectName()] = action;
}

void h1::AddEntries(QMenu* menu, std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    // A null caption makes a separator: {"fim3", nullptr} becomes a line named fim3.
    if (e.Caption == nullptr)
      AddSeparator(menu, e.Name);
    else
      AddItem(menu, e.Name, e.Caption, e.Key);
  }
}

void h1::BuildMenus() {
  // Adds a menu to the menu bar. Menu and menu action get the same name, and items_ holds the
  // action, so enabling or disabling that name acts on the whole menu.
  auto addMenu = [this](const char* name, const char* caption) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    items_[menu->objectName()] = menu->menuAction();
    return menu;
  };

  QMenu* file = addMenu("mnu_file", "&File");
  fileMenu_ = file;
  AddEntries(file, {{"mnu_su", "Tournament Setup"},
                    {"mnu_chtie", "Change Tiebreakers"},
                    {"fim3", nullptr},
                    {"mnu_cnt", "Create NewTournament"},
                    {"fim2", nullptr},
                    {"mnu_cftd", "Back-up Files to Diskette"},
                    {"fim1", nullptr}});
  // Version is a submenu of File, so it is set up by hand: addMenu above would put it on the menu
  // bar.
  QMenu* version = file->addMenu(QStringLiteral("Version"));
  version->setObjectName(QStringLiteral("mnu_version"));
  version->menuAction()->setObjectName(QStringLiteral("mnu_version"));
  items_[QStringLiteral("mnu_version")] = version->menuAction();
  AddEntries(version, {{"mnu_lv1", "English"}, {"mnu_lv2", "Deutsch"}, {"mnu_lv3", "Francais"}});
  AddEntries(file, {{"fim4", nullptr}, {"mnu_q", "E&xit"}});
  // Must stay the last fixed entry of File, because FillWindowList appends the open windows behind
  // it. It is hidden until there is a window to list.
  windowListStart_ = file->addSeparator();
  windowListStart_->setVisible(false);
  // The window list is rebuilt each time File is about to open, so it need not follow every
  // opening and closing of a child.
  connect(file, &QMenu::aboutToShow, this, &h1::FillWindowList);

  QMenu* edit = addMenu("mnu_edit", "&Edit");
  AddEntries(edit, {{"mnu_pln", "Players, Keyboard", Qt::Key_F2},
                    {"mnu_pld", "Pre-register Players from File"},
                    {"mnu_upr", "Update Ratings from File"},
                    {"me1", nullptr},
                    {"kamp_res", "Results, Keyboard", Qt::Key_F3},
                    {"R_diskette", "Results, Diskette file"},
                    {"me2", nullptr},
                    {"R_playoff", "Results, Playoff"},
                    {"me3", nullptr},
                    {"mnu_chs", "Members of Staff"},
                    {"me4", nullptr},
                    {"mnu_copyc", "Copy to ClipBoard"}});

  QMenu* view = addMenu("mnu_view", "&View");
  AddEntries(view, {{"vis_spillere2", "Player Master List"},
                    {"vis_spillere", "Players by Name"},
                    {"mnu_pbr", "Players by Rating"},
                    {"mv1", nullptr},
                    {"vis_program1", "Match Program by Table", Qt::Key_F4},
                    {"vis_program2", "Match Program by Player", Qt::Key_F5},
                    {"mv2", nullptr},
                    {"vis_stilling", "Standings", Qt::Key_F6},
                    {"vis_stilling2", "Provisional Standings"},
                    {"vis_double", "Double Total Standings"},
                    {"mv3", nullptr},
                    {"foresp", "Queries"},
                    {"mnu_tie", "Tiebreakers"},
                    {"mv4", nullptr},
                    {"vis_master", "Sanctioned Master List"},
                    {"vis_tbrapport", "Sanctioned Tournament Report"},
                    {"mv5", nullptr},
                    {"vis_ts", "Tournament Summary"},
                    {"mv6", nullptr},
                    {"mnu_search", "Current Player Data", Qt::Key_F12}});

  // "Pe&rform": an access key of its own, since File has F.
  QMenu* perform = addMenu("mnu_perf", "Pe&rform");
  AddEntries(perform, {{"the_draw", "Swiss-Draw", Qt::Key_F7},
                       {"mpf5", nullptr},
                       {"selq", "Cut"},
                       {"mnu_fp", "Ordered Pairing, re-mix two pairs"},
                       {"mnu_fp2", "Ordered Pairing, complete entry"},
                       {"ots", "Ordered Table Assignment"},
                       {"mpf3", nullptr},
                       {"playoff", "Playoff Pairing (single-elimination)"},
                       {"mpf1", nullptr},
                       {"tb_file", "Save Sanctioned Reporting as File"},
                       {"mpf2", nullptr},
                       {"ptk", "Save Results for PTK Ranking System"},
                       {"mpf4", nullptr},
                       {"mnu_rlp", "Restore Previous Match Program"}});

  QMenu* print = addMenu("mnu_pr", "&Print");
  AddEntries(print, {{"mnu_pspil2", "Player Master List"},
                     {"mnu_pspil", "Players by Name"},
                     {"pmnu_pbr", "Players by Rating"},
                     {"mpr5", nullptr},
                     {"pmnu_pre", "Pre-Registrations"},
                     {"mpr1", nullptr},
                     {"print_program1", "Match Program by Table", Qt::Key_F8},
                     {"print_program2", "Match Program by Player", Qt::Key_F9},
                     {"mpr2", nullptr},
                     {"print_stilling", "Standings", Qt::Key_F11},
                     {"print_double", "Double Total Standings"},
                     {"mpr3", nullptr},
                     {"print_master", "Sanctioned Master List"},
                     {"print_tbrapport", "Sanctioned Tournament Report"},
                     {"mpr4", nullptr},
                     {"mnu_pcer", "Performance Certificate"},
                     {"tpr", "Progress Report"},
                     {"mnu_ts", "Tournament Summary"}});

  QMenu* readme = addMenu("readme", "Read&Me");
  // The position in this array is the chapter index handed to the ReadMe command, separators
  // included: "Swiss Algorithms" is item rme_3 and passes 3. Inserting or removing an entry shifts
  // the index of all that follow.
  static const char* const chapters[30] = {"Introduction",
                                           "Tournament Organisation",
                                           nullptr,
                                           "Swiss Algorithms",
                                           "Match Points",
                                           "Breaking Ties",
                                           nullptr,
                                           "Create Tournament",
                                           "Tournament Setup",
                                           nullptr,
                                           "Entry of Players (Keyboard)",
                                           "Entry of Players (File)",
                                           "Change/Delete Players",
                                           nullptr,
                                           "Entry of Match Results",
                                           nullptr,
                                           "Playoff Single-Elimination",
                                           nullptr,
                                           "Sanctioned Reporting",
                                           "Ranking System Output",
                                           nullptr,
                                           "Double Total Standings",
                                           nullptr,
                                           "Queries",
                                           nullptr,
                                           "Printing",
                                           "Comments about special features",
                                           "Copy to ClipBoard",
                                           nullptr,
                                           "Program Design"};
  for (int i = 0; i < 30; ++i) {
    QString name = QStringLiteral("rme_%1").arg(i);
    if (chapters[i] == nullptr) {
      QAction* sep = readme->addSeparator();
      sep->setObjectName(name);
      items_[name] = sep;
      continue;
    }
    QAction* action = readme->addAction(QString::fromLatin1(chapters[i]));
    action->setObjectName(name);
    // These items bypass commands_ and call readMeCommand_ with their index. It is looked up when
    // the item is chosen, since the constructor sets it only after the menus are built.
    connect(action, &QAction::triggered, this, [this, i] {
      if (readMeCommand_) readMeCommand_(i);
    });
    items_[name] = action;
  }

  QMenu* about = addMenu("mnuab", "&About");
  AddItem(about, "om", "License and Legal Matters");
}

// Gives null for an unknown name; EnableMenuItem and RunMenuItem then do nothing.
QAction* h1::MenuItem(const QString& objectName) const {
  auto it = items_.find(objectName);
  return it == items_.end() ? nullptr : it->second;
}

void h1::SetCommand(const QString& objectName, std::function<void()> command) {
  // An empty function removes the command, and the item stays in the menu without effect.
  if (!command) {
    commands_.erase(objectName);
    return;
  }
  commands_[objectName] = std::move(command);
}

void h1::SetReadMeCommand(std::function<void(int)> command) { readMeCommand_ = std::move(command); }

void h1::EnableMenuItem(const QString& objectName, bool enabled) {
  if (QAction* action = MenuItem(objectName)) action->setEnabled(enabled);
}

void h1::RunCommand(const QString& objectName) {
  auto it = commands_.find(objectName);
  // Headings of menus and items not yet bound have no entry here, which is no error.
  if (it == commands_.end() || !it->second) return;
  // A copy: the command may replace itself.
  std::function<void()> command = it->second;
  command();
}

void h1::FillWindowList() {
  // The entries of the last opening go first, or the list would grow each time. They leave the
  // menu at once and are deleted when control is back in the event loop.
  for (QAction* action : windowListItems_) {
    fileMenu_->removeAction(action);
    action->deleteLater();
  }
  windowListItems_.clear();
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    // Hidden windows get no entry and use up no number: with the second of three hidden, the
    // others are 1 and 2.
    if (window->isHidden()) continue;
    ++number;
    // The access key is the first digit of the number, so window 10 shares the key 1 with the
    // first window.
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()), fileMenu_);
    action->setCheckable(true);
    action->setChecked(window == mdi_->activeSubWindow());
    // The window may be gone by the time its entry is chosen; the guarded pointer is null then and
    // nothing happens.
    QPointer<QMdiSubWindow> target = window;
    connect(action, &QAction::triggered, this, [this, target] {
      if (target) mdi_->setActiveSubWindow(target);
    });
    fileMenu_->addAction(action);
    windowListItems_.push_back(action);
  }
  windowListStart_->setVisible(number > 0);
}

void h1::RegisterOwnCommands() {
  SetCommand(QStringLiteral("mnu_lv1"), [this] { SetLanguage(1); });
  SetCommand(QStringLiteral("mnu_lv2"), [this] { SetLanguage(2); });
  SetCommand(QStringLiteral("mnu_lv3"), [this] { SetLanguage(3); });
  SetCommand(QStringLiteral("mnu_q"), [this] { ExitCommand(); });
  SetCommand(QStringLiteral("om"), [this] { AboutCommand(); });
  SetCommand(QStringLiteral("mnu_cftd"), [this] { tavrock::BackUpToDiskette(model_, platform_); });
  SetCommand(QStringLiteral("mnu_copyc"),
             [this] { tavrock::CopyActiveSelection(mdi_->activeSubWindow(), model_, platform_); });
}

void h1::RegisterCommandTables(const std::vector<CommandTable>& tables) {
  // Everything is checked before anything is bound, so a faulty table leaves commands_ as it was.
  std::vector<std::string> problems = CommandTableProblems(tables, MenuItemNames());
  // CommandTableProblems is given only the tables and the item names, so a clash with a command
  // already in commands_, such as mnu_q, has to be looked for here.
  for (const CommandTable& table : tables)
    for (const Command& command : table)
      if (commands_.count(ToQString(command.MenuItem)) != 0)
        problems.push_back("menu item \"" + command.MenuItem + "\" has two commands");
  // Only the first problem found goes into the message; others show up once it is mended.
  if (!problems.empty()) throw std::logic_error("menu commands: " + problems.front());
  // Each command is copied into its function, because the tables passed in may be temporaries. The
  // leading :: reaches the free RunCommand, which the member of the same name would hide.
  for (const CommandTable& table : tables)
    for (const Command& command : table)
      SetCommand(ToQString(command.MenuItem), [this, command] { ::RunCommand(command, *this); });
}

std::vector<std::string> h1::MenuItemNames() const {
  std::vector<std::string> names;
  for (const auto& [name, action] : items_) names.push_back(FromQString(name));
  return names;
}

void h1::RunMenuItem(const QString& objectName) {
  // Goes through the action, so the item runs by the same path as when the user chooses it.
  if (QAction* action = MenuItem(objectName)) action->trigger();
}

void h1::EnableMenuItem(const std::string& objectName, bool enabled) {
  EnableMenuItem(ToQString(objectName), enabled);
}

QWidget* h1::ChildArea() const { return mdi_; }

// Lets pending paint events through in the middle of a long step. Keys and clicks are held back
// until later, so they cannot start another command inside this one.
void h1::Repaint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// ---- Start-up, caption, children --------------------------------------------

bool h1::StartUp(bool anotherInstanceRunning) {
  // Comes before the check for another instance, since the message takes its language and title
  // from the model.
  tavrock::StartUpModel(model_);
  if (anotherInstanceRunning) {
    platform_.MessageBox(tavrock::GetMessage(tavrock::MsgThisApplicationIsAlreadyRunning, model_.Language),
                         model_.ProgramTitle, tavrock::MsgIcon::None, tavrock::MsgButtons::Ok, true);
    // Ends the program before any child window is made; the false result tells main() not to enter
    // the event loop.
    EndProgram();
    return false;
  }
  SetCaption(3, 10);
  ShowSelectionWindow();
  return true;
}

// Joins title, date and time with the given numbers of blanks; SetCaption(3, 10) puts three before
// the date and ten after it. The counts must not be negative, as they are converted to an unsigned
// size. The time shown is that of the call and does not run on.
void h1::SetCaption(int blanksBeforeDate, int blanksAfterDate) {
  std::string caption = model_.ProgramTitle + std::string(static_cast<std::size_t>(blanksBeforeDate), ' ') +
                        platform_.ShortDate() + std::string(static_cast<std::size_t>(blanksAfterDate), ' ') +
                        platform_.ShortTime();
  setWindowTitle(ToQString(caption));
}

void h1::AddChild(QWidget* form, bool show) {
  QMdiSubWindow* window = mdi_->addSubWindow(form);
  // Form and frame are each deleted when closed, so no caller may delete them or keep using them
  // after a close.
  window->setAttribute(Qt::WA_DeleteOnClose);
  form->setAttribute(Qt::WA_DeleteOnClose);
  // Both are watched: a close must mark the form as well as the frame, and the hiding of a frame
  // passes the activation on.
  form->installEventFilter(this);
  window->installEventFilter(this);
  // A form that closes itself takes its frame with it.
  connect(form, &QObject::destroyed, window, [window] { window->close(); });
  // With show false the form is framed but not yet seen, so the caller can run its Load step
  // first.
  if (!show) return;
  form->show();
  window->show();
  mdi_->setActiveSubWindow(window);
  if (auto* child = qobject_cast<ChildForm*>(form)) child->TakeFocus();
}

QWidget* h1::FindChildForm(const QString& objectName) const {
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  for (QMdiSubWindow* window : windows) {
    QWidget* form = window->widget();
    // Skips frames whose form is gone and forms waiting for deletion. A window that was merely
    // hidden is still found, so it is shown again and not made twice.
    if (form == nullptr || form->objectName() != objectName || IsClosed(form)) continue;
    return form;
  }
  return nullptr;
}

QWidget* h1::OpenChildOnce(const QString& objectName, const std::function<QWidget*()>& make) {
  // A form already open is brought to the front as it stands; neither make nor Load runs again.
  if (QWidget* form = FindChildForm(objectName)) {
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (window != nullptr) {
      window->show();
      form->show();
      mdi_->setActiveSubWindow(window);
    }
    if (auto* child = qobject_cast<ChildForm*>(form)) child->TakeFocus();
    return form;
  }
  QWidget* form = make();
  if (form == nullptr) return nullptr;
  // Without this name the next call would not find the form and would open a second one.
  if (form->objectName().isEmpty()) form->setObjectName(objectName);
  AddChild(form, false);
  if (auto* child = qobject_cast<ChildForm*>(form)) {
    // Load runs while the form has its frame but is still unseen. When it refuses, closing the
    // frame takes the form along, and the caller gets null as it does when make returns none.
    if (!child->Load()) {
      form->parentWidget()->close();
      return nullptr;
    }
  }
  auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  form->show();
  window->show();
  mdi_->setActiveSubWindow(window);
  if (auto* child = qobject_cast<ChildForm*>(form)) child->TakeFocus();
  return form;
}

void h1::UnloadChildForms() {
  tavrock::Hourglass hourglass(platform_);
  // A frame closes its form first, so each form's own close step runs.
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  // The list is a copy and the frames are deleted later, so closing them does not disturb the
  // loop.
  for (QMdiSubWindow* window : windows) window->close();
  // A close step may have shown the status window again (the result
  // window's does): it closes too.
  if (!IsClosed(status_))
    if (auto* window = qobject_cast<QMdiSubWindow*>(status_->parentWidget())) window->close();
  // The forms are on their way out, so the pointers are dropped; the next request for the
  // selection or status window makes a new one.
  lastActive_ = nullptr;
  selection_ = nullptr;
  status_ = nullptr;
}

void h1::OnSubWindowActivated(QMdiSubWindow* window) {
  // Qt reports the same child again when a message box over it closes; the
  // form's Activate step runs only when another child becomes active.
  if (window == nullptr || window == lastActive_) return;
  // A form that closed itself (in its own activation step, say) waits only
  // for its frame to go: it is activated no more.
  if (IsClosed(window->widget())) return;
  // Recorded before the step runs, so that an activation of the same window reported during the
  // step is not answered with a second one.
  lastActive_ = window;
  // Null for a child that is no ChildForm, and it turns null if the Activate step deletes the
  // form.
  QPointer<ChildForm> step = qobject_cast<ChildForm*>(window->widget());
  if (step == nullptr) return;
  step->Activate();
  // The Activate step may have put the focus somewhere, or closed the window.
  if (step != nullptr) step->TakeFocus();
}

void h1::ShowSelectionWindow() {
  // A selection window that is only hidden is used again; a new one is made when there is none or
  // the old one has closed.
  if (IsClosed(selection_)) {
    selection_ = new hovedmenu(*this);
    AddChild(selection_, false);
    selection_->Load();
  }
  auto* window = qobject_cast<QMdiSubWindow*>(selection_->parentWidget());
  if (window != nullptr) {
    window->show();
    selection_->show();
    // Qt reports no change for a window that is active already, so its Activate step has to be
    // called directly.
    if (mdi_->activeSubWindow() == window) {
      selection_->Activate();
    } else {
      // Normally this ends in OnSubWindowActivated, which sets lastActive_ and runs the Activate
      // step. The test below therefore runs the step only when that did not happen.
      mdi_->setActiveSubWindow(window);
      // Offscreen or minimised, Qt may not activate it: the list is filled anyway.
      if (lastActive_ != window) {
        lastActive_ = window;
        selection_->Activate();
      }
    }
    // The Activate step can lead to the window being closed, hence the new look at the pointer.
    if (selection_ != nullptr) selection_->TakeFocus();
  }
}

void h1::HideSelectionWindow() {
  if (IsClosed(selection_)) return;
  // Hides the frame without closing it, so the form lives on for the next ShowSelectionWindow.
  if (auto* window = qobject_cast<QMdiSubWindow*>(selection_->parentWidget())) window->hide();
  // Forgotten as the last active child, so that its Activate step runs when it is shown again.
  if (lastActive_ == selection_->parentWidget()) lastActive_ = nullptr;
}

hovedmenu* h1::SelectionWindow() const { return selection_; }
Status* h1::StatusWindow() const { return status_; }

void h1::CloseSelectionWindow() {
  if (IsClosed(selection_)) return;
  // The frame closes the form.
  if (QWidget* window = selection_->parentWidget())
    window->close();
  else
    selection_->close();
  selection_ = nullptr;
}

void h1::OpenSelectedTournament(const std::vector<std::string>& rows, int selected) {
  // Passes this window along as the host, so the opening steps can act on the windows and menus.
  tavrock::OpenSelectedTournament(model_, platform_, *this, rows, selected);
}

void h1::ShowTournamentStatus() {
  if (IsClosed(status_)) {
    status_ = new Status(*this);
    AddChild(status_, false);
    status_->Load();
  }
  if (auto* window = qobject_cast<QMdiSubWindow*>(status_->parentWidget())) {
    window->show();
    status_->show();
  }
  // Drawn anew on every call, also when the window was open already, so it follows changes such as
  // a new language.
  status_->Redraw();
}

void h1::HideStatusWindow() {
  if (IsClosed(status_)) return;
  if (auto* window = qobject_cast<QMdiSubWindow*>(status_->parentWidget())) window->hide();
  // As with the selection window, its next activation must count as a change.
  if (lastActive_ == status_->parentWidget()) lastActive_ = nullptr;
}

void h1::UpdateMenusFromSetup(bool enableToo) {
  for (const tavrock::MenuItemState& state : tavrock::MenuItemStates(model_)) {
    // These two items keep the state they have, whatever the model says of them.
    if (state.Name == "mnu_rlp" || state.Name == "mnu_upr") continue;
    // With enableToo false this can only switch items off: one that the model allows but that is
    // disabled now stays disabled.
    if (!state.Enabled || enableToo) EnableMenuItem(ToQString(state.Name), state.Enabled);
  }
}

void h1::ResetMenusAfterExit() {
  // Takes over every state from the model without exception, the two items left out by
  // UpdateMenusFromSetup included. The model must have been reset before.
  for (const tavrock::MenuItemState& state : tavrock::MenuItemStates(model_))
    EnableMenuItem(ToQString(state.Name), state.Enabled);
}

// ---- Language, About, Exit ---------------------------------------------------

void h1::SetLanguage(int language) {
  // Both old values are kept, because the save below writes from the model and so needs the new
  // ones in place first.
  const int before = model_.Language;
  const int tournamentBefore = model_.T.Setup.TournamentLanguage;
  model_.Language = language;
  // Without an open tournament the language changes in memory only and no setup file is written.
  if (model_.T.TournamentOpen == 1) {
    model_.T.Setup.TournamentLanguage = language;
    if (!tavrock::SaveSetup(model_, platform_)) {
      // The setup file still holds the old language: so does memory.
      model_.Language = before;
      model_.T.Setup.TournamentLanguage = tournamentBefore;
      return;
    }
    ShowTournamentStatus();
  }
}

void h1::AboutCommand() {
  platform_.MessageBox(model_.ProgramTitle + LicenceText, "License and Legal Matters",
                       tavrock::MsgIcon::Information, tavrock::MsgButtons::Ok, false);
  if (aboutQt_) aboutQt_();
}

void h1::ExitCommand() {
  tavrock::MsgAnswer answer =
      platform_.MessageBox(tavrock::GetMessage(tavrock::MsgOpenAnotherTournament, model_.Language), "Exit",
                           tavrock::MsgIcon::Question, tavrock::MsgButtons::YesNoCancel, false);
  // Cancel, or any answer but Yes and No, leaves the tournament and its windows as they are.
  if (answer != tavrock::MsgAnswer::Yes && answer != tavrock::MsgAnswer::No) return;
  // The children close first, so their own close steps (a result window's
  // recount, say) are in the model before it is saved.
  UnloadChildForms();
  if (model_.T.TournamentOpen == 1) tavrock::SaveTournamentForExit(model_, platform_);
  // No ends the program; Yes goes on to the choice of another tournament. The open tournament has
  // been saved in both cases.
  if (answer == tavrock::MsgAnswer::No) {
    EndProgram();
    return;
  }
  // The model is cleared after the save and before the menus, which take their states from it; the
  // selection window comes last.
  tavrock::ResetTournamentAfterExit(model_);
  ResetMenusAfterExit();
  ShowSelectionWindow();
}

void h1::EndProgram() {
  // A second call, or one after the close box has ended the program, does nothing.
  if (ended_) return;
  ended_ = true;
  // Tells closeEvent that unloading and saving are not its task this time: ExitCommand has done
  // both, and at start-up nothing is open yet.
  closing_ = true;
  close();
  emit ProgramEnding();
}

// ---- Events ------------------------------------------------------------------

bool h1::event(QEvent* e) {
  // Brings date and time in the caption up to date whenever the window becomes active.
  if (e->type() == QEvent::WindowActivate && !ended_) SetCaption(3, 10);
  const bool handled = QMainWindow::event(e);
  // Back from a dialog: the active child has the keys, with its mark.
  if (e->type() == QEvent::WindowActivate && !ended_)
    if (QMdiSubWindow* active = mdi_->activeSubWindow())
      if (auto* child = qobject_cast<ChildForm*>(active->widget())) child->TakeFocus();
  return handled;
}

void h1::closeEvent(QCloseEvent* e) {
  // The flag is set before the children close, so a further close request arriving meanwhile is
  // just accepted and does not unload or save again.
  if (!closing_) {
    // The close box: no question, but what File, Exit saves is saved, so
    // typed work is not lost.
    closing_ = true;
    UnloadChildForms();
    if (model_.T.TournamentOpen == 1) tavrock::SaveTournamentForExit(model_, platform_);
    ended_ = true;
    emit ProgramEnding();
  }
  // Accepted in every case, so a child that will not close cannot keep the program open.
  e->accept();
}

void h1::ActivateTopChild() {
  if (ended_) return;
  QMdiSubWindow* active = mdi_->activeSubWindow();
  // The activation is already where it belongs, for instance when Qt has moved it on by itself.
  if (active != nullptr && active->isVisible()) return;
  // The stacking order runs from the back to the front, so the walk goes in reverse and takes the
  // frontmost window that can be used.
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QMdiSubWindow* window = *it;
    if (!window->isVisible() || window->widget() == nullptr || IsClosed(window->widget())) continue;
    mdi_->setActiveSubWindow(window);
    if (auto* child = qobject_cast<ChildForm*>(window->widget())) child->TakeFocus();
    return;
  }
  // No child is left to take the keys: none may reach a hidden control.
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && !focus->isVisible()) mdi_->setFocus();
}

bool h1::eventFilter(QObject* watched, QEvent* e) {
  // Forms are watched too, but only the hiding of a frame counts here.
  if (e->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(watched) != nullptr) {
    // A child that hides itself (the draw dialog after a draw) hands the
    // activation and the keys to the child in front, as closing one does;
    // once the step that hid it is over.
    QMetaObject::invokeMethod(this, &h1::ActivateTopChild, Qt::QueuedConnection);
  }
  // Marked before the widget itself handles the event, so its close step already runs with the
  // property set. The viewport is no child form and is left out.
  if (e->type() == QEvent::Close && watched != mdi_->viewport()) watched->setProperty(ClosingProperty, true);
  if (watched == mdi_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    // Brings the selection window back after an opening that failed.
    bool selectionVisible =
        !IsClosed(selection_) && selection_->parentWidget() && selection_->parentWidget()->isVisible();
    // Only with no tournament open and the selection window out of sight; otherwise the double
    // click has no effect.
    if (model_.T.TournamentOpen == 0 && !selectionVisible) ShowSelectionWindow();
    return true;
  }
  // Hide and Close are only observed: they go on to the widget as if there were no filter.
  return QMainWindow::eventFilter(watched, e);
}

#pragma once
// The main window h1: the multiple-document frame that holds every other
// window and carries the menus from which every command starts.
//
// It is the host of every child window (widgets/window_host.h): forms talk
// to it through that interface only and never include this header. Menu
// commands come from the subsystems' command tables (app/command_registry.h);
// h1 checks a command's gates before it runs the command's action, and its
// start-up fails when a table names a menu item that does not exist.
//
// A child form derives from ChildForm (widgets/child_form.h); h1 runs its
// Load step when it is opened, and its Activate step when a different child
// becomes the active one (not when a message box closes over the same child).

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class hovedmenu;
class Status;

#include "widgets/command_table.h"
#include "widgets/window_host.h"

namespace tavrock {
struct Model;
class Platform;
}  // namespace tavrock

class h1 : public QMainWindow, public WindowHost {
  Q_OBJECT

 public:
  h1(tavrock::Model& model, tavrock::Platform& platform, QWidget* parent = nullptr);
  ~h1() override;

  tavrock::Model& model() override { return model_; }
  tavrock::Platform& platform() override { return platform_; }
  QMdiArea* mdiArea() const { return mdi_; }
  QWidget* ChildArea() const override;

  // The menu item (or separator, or menu's own action) of that objectName:
  // "mnu_su", "vis_stilling", "rme_5" ...; nullptr when there is none.
  QAction* MenuItem(const QString& objectName) const;
  // Makes `command` the Click step of the item, replacing an earlier one;
  // an empty command leaves the item without one.
  void SetCommand(const QString& objectName, std::function<void()> command);
  // Registers each command of the tables as its menu item's Click step.
  // Throws std::logic_error when a command names no menu item or an item
  // gets two commands.
  void RegisterCommandTables(const std::vector<CommandTable>& tables);
  // Every menu item's objectName (menus, items, separators).
  std::vector<std::string> MenuItemNames() const;
  void RunMenuItem(const QString& objectName) override;
  // The one Click step of the ReadMe items; it gets the item's index 0..29.
  void SetReadMeCommand(std::function<void(int index)> command);
  void EnableMenuItem(const QString& objectName, bool enabled);
  void EnableMenuItem(const std::string& objectName, bool enabled) override;

  // The load step: titles, language, catalogue, "krxdir", the single-instance
  // refusal (message 58) and the selection window. Returns false when the
  // program must end at once (another instance is running).
  bool StartUp(bool anotherInstanceRunning);

  // Shows the status window and redraws it; switches mnu_rlp.
  void ShowTournamentStatus() override;
  void HideStatusWindow() override;
  // Shows (creating it when needed) and activates the selection window.
  void ShowSelectionWindow() override;
  void HideSelectionWindow() override;
  // Closes the selection window (after a successful opening).
  void CloseSelectionWindow() override;
  void Repaint() override;
  hovedmenu* SelectionWindow() const;
  // The selection window's open action for the selected row (-1: none).
  void OpenSelectedTournament(const std::vector<std::string>& rows, int selected);
  // What opening and other procedures need of this window.
  tavrock::ShellSteps& shell() { return *this; }
  Status* StatusWindow() const;

  // Adds a form as an MDI child and, unless `show` is false, shows and
  // activates it. The form's objectName is its window name; its windowTitle
  // is the caption. Closing the form closes its frame.
  void AddChild(QWidget* form, bool show = true) override;
  QWidget* FindChildForm(const QString& objectName) const override;
  QWidget* OpenChildOnce(const QString& objectName, const std::function<QWidget*()>& make) override;
  using WindowHost::OpenChildOnce;
  // Closes every child window (their own close steps run), the selection
  // and the status window included.
  void UnloadChildForms();

  // The menu groups from the setup (sanctioned, rating, double totals, the
  // tiebreaker change). At opening only disabling (enableToo false); the
  // setup save switches both ways.
  void UpdateMenusFromSetup(bool enableToo) override;
  // File, Exit answered Yes: every group enabled again, mnu_rlp disabled.
  void ResetMenusAfterExit();

  // mnu_lv1 .. mnu_lv3.
  void SetLanguage(int language);
  // mnu_q.
  void ExitCommand();
  // om: the program's licence, then Qt's notice.
  void AboutCommand();

  // The caption: ProgramTitle, blanks, the date, blanks, the time.
  void SetCaption(int blanksBeforeDate, int blanksAfterDate) override;

  // Ends the program: closes the main window without the close-box saving.
  void EndProgram() override;
  bool ProgramEnded() const { return ended_; }

  // Replaces Qt's own licence box (the scenario runner logs it instead).
  void SetAboutQtStep(std::function<void()> step) { aboutQt_ = std::move(step); }

 signals:
  // Emitted once when the program ends (File, Exit answered No, the close
  // box, a fatal read error, the second-instance refusal).
  void ProgramEnding();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, int key = 0);
  void AddSeparator(QMenu* menu, const char* name);
  // One entry of a menu: a command with its shortcut key (0 for none), or a
  // separator where Caption is null.
  struct MenuEntry {
    const char* Name;
    const char* Caption;
    int Key = 0;
  };
  // Adds `entries` to `menu` in their order.
  void AddEntries(QMenu* menu, std::initializer_list<MenuEntry> entries);
  void RunCommand(const QString& objectName);
  void FillWindowList();
  void OnSubWindowActivated(QMdiSubWindow* window);
  // When no shown child is active: activates the one in front.
  void ActivateTopChild();
  void RegisterOwnCommands();

  tavrock::Model& model_;
  tavrock::Platform& platform_;
  QMdiArea* mdi_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* windowListStart_ = nullptr;
  std::vector<QAction*> windowListItems_;
  std::map<QString, QAction*> items_;
  std::map<QString, std::function<void()>> commands_;
  std::function<void(int)> readMeCommand_;
  std::function<void()> aboutQt_;
  QPointer<hovedmenu> selection_;
  QPointer<Status> status_;
  QPointer<QMdiSubWindow> lastActive_;
  bool ended_ = false;
  bool closing_ = false;
};

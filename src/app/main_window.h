#pragma once
// The main window h1: the multiple-document frame that holds every other
// window and carries the menus from which every command starts.
//
// How a subsystem hooks its commands onto the menus:
//   1. write `void Register<Subsystem>Commands(h1& mainWindow)` in
//      src/<subsystem>/windows/<subsystem>_commands.{h,cpp};
//   2. in it, give each of its menu items its Click step with
//      mainWindow.SetCommand("vis_stilling", [&mainWindow] { ... });
//      (the ReadMe items rme_0 .. rme_29 share one step: SetReadMeCommand);
//   3. add the call to RegisterAllCommands in main_window.cpp.
// An item without a command does nothing. A command reaches the program's
// state through model() and platform(), opens its window once with
// OpenChildOnce, and redraws the status window with ShowTournamentStatus.
// A plain procedure that needs the main window (show the selection or the
// status window, switch a menu item, end the program) takes the
// tavrock::ShellSteps& that shell() gives (core/open_tournament.h).
//
// A child form whose Activate step matters derives from ChildActivation as
// well as from its Qt widget class; h1 runs the step when a different child
// becomes the active one (not when a message box closes over the same child).

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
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

namespace tavrock {
struct Model;
class Platform;
class ShellSteps;
}  // namespace tavrock

// The Activate step of a child form.
class ChildActivation {
 public:
  virtual ~ChildActivation() = default;
  virtual void Activate() = 0;
};

class h1 : public QMainWindow {
  Q_OBJECT

 public:
  h1(tavrock::Model& model, tavrock::Platform& platform, QWidget* parent = nullptr);
  ~h1() override;

  tavrock::Model& model() { return model_; }
  tavrock::Platform& platform() { return platform_; }
  QMdiArea* mdiArea() const { return mdi_; }

  // The menu item (or separator, or menu's own action) of that objectName:
  // "mnu_su", "vis_stilling", "rme_5" ...; nullptr when there is none.
  QAction* MenuItem(const QString& objectName) const;
  // Makes `command` the Click step of the item, replacing an earlier one.
  void SetCommand(const QString& objectName, std::function<void()> command);
  // The one Click step of the ReadMe items; it gets the item's index 0..29.
  void SetReadMeCommand(std::function<void(int index)> command);
  void EnableMenuItem(const QString& objectName, bool enabled);

  // The load step: titles, language, catalogue, "krxdir", the single-instance
  // refusal (message 58) and the selection window. Returns false when the
  // program must end at once (another instance is running).
  bool StartUp(bool anotherInstanceRunning);

  // Shows the status window and redraws it; switches mnu_rlp.
  void ShowTournamentStatus();
  // Shows (creating it when needed) and activates the selection window.
  void ShowSelectionWindow();
  void HideSelectionWindow();
  // Closes the selection window (after a successful opening).
  void CloseSelectionWindow();
  hovedmenu* SelectionWindow() const;
  // The selection window's open action for the selected row (-1: none).
  void OpenSelectedTournament(const std::vector<std::string>& rows, int selected);
  // What opening and other procedures need of this window.
  tavrock::ShellSteps& shell() { return *shell_; }
  Status* StatusWindow() const;

  // Adds a form as an MDI child and, unless `show` is false, shows and
  // activates it. The form's objectName is its window name; its windowTitle
  // is the caption. Closing the form closes its frame.
  QMdiSubWindow* AddChild(QWidget* form, bool show = true);
  // The open child form of that objectName, or nullptr.
  QWidget* FindChildForm(const QString& objectName) const;
  // Brings the child of that objectName to the front when it is open; else
  // builds it with make() and shows it. Returns the form.
  QWidget* OpenChildOnce(const QString& objectName, const std::function<QWidget*()>& make);
  template <typename Form, typename Make>
  Form* OpenChildOnce(const QString& objectName, Make make) {
    return static_cast<Form*>(OpenChildOnce(objectName, std::function<QWidget*()>([&] { return make(); })));
  }
  // Closes every child window (their own close steps run), the selection
  // and the status window included.
  void UnloadChildForms();

  // The menu groups from the setup (sanctioned, rating, double totals, the
  // tiebreaker change). At opening only disabling (enableToo false); the
  // setup save switches both ways.
  void UpdateMenusFromSetup(bool enableToo);
  // File, Exit answered Yes: every group enabled again, mnu_rlp disabled.
  void ResetMenusAfterExit();

  // mnu_lv1 .. mnu_lv3.
  void SetLanguage(int language);
  // mnu_q.
  void ExitCommand();
  // om: the program's licence, then Qt's notice.
  void AboutCommand();

  // The caption: ProgramTitle, blanks, the date, blanks, the time.
  void SetCaption(int blanksBeforeDate, int blanksAfterDate);

  // Ends the program: closes the main window without the close-box saving.
  void EndProgram();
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
  void RunCommand(const QString& objectName);
  void FillWindowList();
  void OnSubWindowActivated(QMdiSubWindow* window);
  void RegisterAllCommands();
  void RegisterOwnCommands();

  tavrock::Model& model_;
  tavrock::Platform& platform_;
  std::unique_ptr<tavrock::ShellSteps> shell_;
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

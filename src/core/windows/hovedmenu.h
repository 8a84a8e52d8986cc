#pragma once
// The selection window: a drive list, a directory tree, and the list of the
// tournaments of the chosen directory; a double-click opens one.

#include <QWidget>
#include <string>
#include <vector>

#include "widgets/child_form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class hovedmenu : public ChildForm {
  Q_OBJECT

 public:
  explicit hovedmenu(WindowHost& host);

  // Place, captions, and the drive and directory of the data directory
  // (the program's directory when that lies on drive A: or cannot be reached).
  bool Load() override;
  // Refills the list from the data directory.
  void Activate() override;
  void FillTournamentList();

  // The drive list's entries: the mounted volumes' roots, then "A:".
  QStringList Drives() const;
  // Drive1 Change for the entry of that text; false when it was not taken.
  bool ChangeDrive(const QString& drive);
  // Dir1 Change: makes `path` the data directory and refills the list.
  // False (and nothing changed) when the directory cannot be reached.
  bool ChangeDirectory(const QString& path);

  // The open action (Command1) for the selected row.
  void OpenSelected();

  QListWidget* List() const { return list2_; }
  QTreeWidget* DirectoryTree() const { return dir1_; }
  // The directory tree's least height in rows: the data directory in the
  // middle, six levels above it and six rows of its subfolders below.
  static constexpr int kTreeRows = 13;

 private:
  void SetTree(const QString& path);
  // Scrolls the tree so that the data directory is in its middle row.
  void CentreCurrentDirectory();
  void OnDirectoryActivated(QTreeWidgetItem* item);
  bool eventFilter(QObject* watched, QEvent* e) override;

  QGroupBox* frame1_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QTreeWidget* dir1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QString dirPath_;  // Dir1's path, without a trailing "/" unless it is the root
  bool settingDrive_ = false;
};

/*
 * Lets the user choose a directory and open one of the tournaments in it. A drive choice, an
 * activated tree row and the first load all lead to ChangeDirectory, which sets dirPath_ and the
 * model's DataDir together, rebuilds the tree and refills the list. The rows come from
 * BuildTournamentList, and OpenSelected hands their texts back with the selected index to
 * OpenSelectedTournament. The constructor only builds and connects the widgets, so Load has to run
 * before the tree and the list show anything.
 */
#include "core/windows/hovedmenu.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model.h"
#include "core/tournament/backup.h"
#include "core/tournament/open_tournament.h"
#include "core/tournament/tournament_list.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/platform.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using tavrock::PathFromQString;
using tavrock::PathToQString;
using tavrock::ToQString;

namespace {

const QString DriveAName = QStringLiteral("A:");

// The size test keeps the root: "/a//" becomes "/a", but "/" stays "/".
QString WithoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

}  // namespace

hovedmenu::hovedmenu(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Selection), QStringLiteral("Select Tournament ")) {
  frame1_ = new QGroupBox(QStringLiteral("Welcome to Tavrock"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  drive1_ = new QComboBox(frame1_);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  dir1_ = new QTreeWidget(frame1_);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setHeaderHidden(true);
  dir1_->setRootIsDecorated(true);
  list2_ = new QListWidget(frame1_);
  list2_->setObjectName(QStringLiteral("List2"));
  const QFont fixed = tavrock::FixedFont(tavrock::kWindowPoints);
  list2_->setFont(fixed);
  text1_ = new QLineEdit(frame1_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setFrame(false);
  text1_->setText(QStringLiteral("          Click to start tournament"));
  file1_ = new QListWidget(this);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->hide();
  // The button is never shown; eventFilter clicks it, so that keyboard and mouse both reach
  // OpenSelected through the one clicked signal.
  command1_ = new QPushButton(this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->hide();

  auto* frameLayout = new QVBoxLayout(frame1_);
  frameLayout->addWidget(drive1_);
  frameLayout->addWidget(dir1_, 2);
  frameLayout->addWidget(list2_, 3);
  frameLayout->addWidget(text1_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1_);

  for (const QString& drive : Drives()) drive1_->addItem(drive);

  connect(command1_, &QPushButton::clicked, this, &hovedmenu::OpenSelected);
  // An item view gets its mouse events on the viewport and its key events on itself, so the filter
  // has to sit on both.
  list2_->viewport()->installEventFilter(this);
  list2_->installEventFilter(this);
  connect(dir1_, &QTreeWidget::itemActivated, this, &hovedmenu::OnDirectoryActivated);
  // textActivated comes only from a choice by the user, so the setCurrentIndex in SetTree does not
  // lead back into ChangeDrive.
  connect(drive1_, &QComboBox::textActivated, this, [this](const QString& drive) { ChangeDrive(drive); });
}

QStringList hovedmenu::Drives() const {
  QStringList roots;
  const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  for (const QStorageInfo& volume : volumes)
    if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
      roots.push_back(volume.rootPath());
  // std::unique drops only neighbours that are equal, so the sort has to come first.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // Added after the sort so that it stays last, and listed whether or not a diskette drive is
  // present; ChangeDrive finds that out.
  roots.push_back(DriveAName);
  return roots;
}

bool hovedmenu::Load() {
  tavrock::Model& m = model();
  tavrock::Platform& p = platform();
  auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (window != nullptr)
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  tavrock::ApplyCatalogueCaptions(this, m.Language);
  // For a data directory on drive A: the || skips ChangeDirectory, so that directory is not even
  // tried. A refused ChangeDirectory leaves DataDir as it was, and the program's directory takes
  // its place in both cases.
  if (tavrock::IsOnDriveA(m.DataDir, p.DriveADir()) || !ChangeDirectory(PathToQString(m.DataDir))) {
    m.DataDir = m.ProgramDir;
    ChangeDirectory(PathToQString(m.ProgramDir));
  }
  // The tree shows a few levels above and below the data directory, which
  // sits in its middle (SetTree).
  const int row = dir1_->topLevelItemCount() > 0 ? dir1_->sizeHintForRow(0) : dir1_->fontMetrics().height();
  // With rows of 18 pixels and a frame of 1 this is 13 * 18 + 2 = 236 pixels.
  dir1_->setMinimumHeight(kTreeRows * row + 2 * dir1_->frameWidth());
  SetStatedSize(5400, 6600);
  FixSize();
  // The layout is brought up to date first, because the scrolling that follows depends on the
  // tree's final height.
  if (layout() != nullptr) layout()->activate();
  CentreCurrentDirectory();
  if (window != nullptr) {
    // Centred on the screen, measured in the main window's client area.
    QWidget* area = host().ChildArea();
    const QScreen* screen = area->screen();
    int screenWidth = screen != nullptr ? screen->availableGeometry().width() : area->width();
    // With a screen 1920 wide, a window of 400 and the child area starting at 100, x is 760 - 100
    // = 660. The max keeps the window's left edge inside the area when the area lies far to the
    // right.
    int x = std::max(0, (screenWidth - window->width()) / 2 - area->mapToGlobal(QPoint(0, 0)).x());
    window->move(x, tavrock::TwipsToPixels(945));
  }
  return true;
}

void hovedmenu::Activate() { FillTournamentList(); }

// An absent drive leaves target empty and is handled like a directory that ChangeDirectory
// refuses. The combo box already shows the new choice by then, so SetTree has to set it back.
bool hovedmenu::ChangeDrive(const QString& drive) {
  QString target;
  if (drive == DriveAName) {
    tavrock::Platform& p = platform();
    if (p.DriveAPresent()) target = PathToQString(p.DriveADir());
  } else if (QFileInfo(drive).isDir()) {
    target = drive;
  }
  if (target.isEmpty() || !ChangeDirectory(target)) {
    // No diskette in the drive: back to the drive of the directory shown.
    SetTree(dirPath_);
    return false;
  }
  return true;
}

bool hovedmenu::ChangeDirectory(const QString& path) {
  QFileInfo info(path);
  // Tested before any state is touched, so that a refusal leaves the old directory, tree and list
  // in place.
  if (path.isEmpty() || !info.isDir()) return false;
  // "/data/x/../y/" becomes "/data/y"; SetTree compares and splits the path in this form.
  QString clean = WithoutTrailingSlash(QDir::cleanPath(info.absoluteFilePath()));
  dirPath_ = clean;
  tavrock::Model& m = model();
  m.DataDir = PathFromQString(clean);
  // DataDir ends in one slash, so "/data" becomes "/data/" while the root stays "/".
  if (m.DataDir.empty() || m.DataDir.back() != '/') m.DataDir += '/';
  file1_->clear();
  const QStringList files = QDir(clean).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  file1_->addItems(files);
  SetTree(clean);
  FillTournamentList();
  return true;
}

void hovedmenu::SetTree(const QString& path) {
  // The drive list follows the directory: the entry whose root holds it.
  tavrock::Platform& p = platform();
  QString driveA = WithoutTrailingSlash(PathToQString(p.DriveADir()));
  QString drive;
  // The slash in the prefix test keeps a neighbour out: with drive A at "/mnt/a", the path
  // "/mnt/a2" is not on it.
  if (!driveA.isEmpty() && (path == driveA || path.startsWith(driveA + QLatin1Char('/')))) {
    drive = DriveAName;
  } else {
    drive = QStorageInfo(path).rootPath();
  }
  int index = drive1_->findText(drive);
  // The entries were read in the constructor; a root that is not among them leaves the combo box
  // as it is.
  if (index >= 0) drive1_->setCurrentIndex(index);

  // The directory tree: the path's ancestors from the root down, then the
  // subdirectories of the directory itself.
  dir1_->clear();
  QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  auto* item = new QTreeWidgetItem(dir1_, QStringList(QStringLiteral("/")));
  // A row shows only the last part of its path, so the full path goes along as user data for
  // OnDirectoryActivated.
  item->setData(0, Qt::UserRole, QStringLiteral("/"));
  // For "/srv/cups" the rows get the paths "/", "/srv" and "/srv/cups", and item ends on the last
  // one.
  QString sofar;
  for (const QString& part : parts) {
    sofar += QLatin1Char('/') + part;
    item->setExpanded(true);
    item = new QTreeWidgetItem(item, QStringList(part));
    item->setData(0, Qt::UserRole, sofar);
  }
  item->setExpanded(true);
  dir1_->setCurrentItem(item);
  // Only one level below the directory is read; deeper ones appear once a subdirectory is
  // activated and the tree is rebuilt.
  const QStringList children =
      QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& child : children) {
    auto* sub = new QTreeWidgetItem(item, QStringList(child));
    sub->setData(0, Qt::UserRole, WithoutTrailingSlash(path) + QLatin1Char('/') + child);
  }
  CentreCurrentDirectory();
}

void hovedmenu::CentreCurrentDirectory() {
  if (QTreeWidgetItem* current = dir1_->currentItem())
    dir1_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void hovedmenu::OnDirectoryActivated(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  // ChangeDirectory clears the tree and so deletes item; the path is copied out before that, and
  // item must not be used afterwards.
  ChangeDirectory(item->data(0, Qt::UserRole).toString());
}

void hovedmenu::FillTournamentList() {
  tavrock::Model& m = model();
  tavrock::TournamentList list = tavrock::BuildTournamentList(m.DataDir, m.Language);
  list2_->clear();
  for (const std::string& row : list.Rows) list2_->addItem(ToQString(row));
  text1_->setVisible(list.HintVisible);
  QFont font = text1_->font();
  font.setPointSize(list.HintFontSize);
  text1_->setFont(font);
  text1_->setText(ToQString(list.Hint));
  // With the focus on the list, Enter can open a tournament at once.
  list2_->setFocus();
}

void hovedmenu::OpenSelected() {
  std::vector<std::string> rows;
  for (int i = 0; i < list2_->count(); ++i) rows.push_back(tavrock::FromQString(list2_->item(i)->text()));
  int selected = list2_->currentRow();
  // The current row need not be selected, as when the list has only just got the focus; -1 then
  // stands for no selection.
  if (list2_->currentItem() != nullptr && !list2_->currentItem()->isSelected()) selected = -1;
  tavrock::OpenSelectedTournament(model(), platform(), host(), rows, selected);
}

bool hovedmenu::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list2_ && e->type() == QEvent::KeyPress) {
    // Enter on the list opens the row it is on, as a double-click does: the
    // keyboard's way to the open action. (The list's first row is current,
    // and not selected, once the list has the focus.)
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // OpenSelected takes an unselected current row as no choice, so the row is selected before
      // the click.
      if (QListWidgetItem* current = list2_->currentItem()) current->setSelected(true);
      command1_->click();
      return true;
    }
  }
  if (watched == list2_->viewport()) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      // A double-click anywhere on the list opens the selected row (the press
      // before it has selected the row under the pointer).
      command1_->click();
      return true;
    }
    // Returning true keeps the press from the list, which would otherwise move the selection to
    // the row under the pointer.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
      // Opens the selected row, not the one under the pointer.
      command1_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

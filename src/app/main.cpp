// The program: the Qt platform layer, the model and the main window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

#include "app/instance_guard.h"
#include "app/main_window.h"
#include "core/model.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_convert.h"

namespace {

// The executable's directory when it is writable, else the per-user data
// directory; with a trailing "/".
QString ProgramDirectory() {
  QString dir = QCoreApplication::applicationDirPath();
  QFileInfo info(dir);
  if (!info.isDir() || !info.isWritable()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
  }
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tavrock::UseProgramFonts();
  QCoreApplication::setApplicationName(QStringLiteral("Tavrock"));
  QString programDir = ProgramDirectory();

  tavrock::Model model;
  model.ProgramDir = tavrock::PathFromQString(programDir);
  tavrock::QtPlatform platform(model.ProgramDir);
  InstanceGuard guard(programDir + QStringLiteral("tavrock.lock"));

  h1 mainWindow(model, platform);
  platform.SetDialogParent(&mainWindow);
  if (!mainWindow.StartUp(!guard.Acquired())) return 0;
  if (mainWindow.ProgramEnded()) return 0;
  // Without a window manager, maximising alone would leave the default size.
  if (const QScreen* screen = mainWindow.screen()) mainWindow.setGeometry(screen->availableGeometry());
  mainWindow.showMaximized();
  return app.exec();
}

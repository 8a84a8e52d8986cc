#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMessageBox::information(nullptr, QStringLiteral("Tavrock 2.33"),
                           QStringLiteral("The main window comes with the desktop shell."));
  return 0;
}

// The main of the window tests: one QApplication on the offscreen platform
// for every test, under the tests' fonts and with the program's own, and the
// message catalogue filled once, as start-up does.
#include <gtest/gtest.h>

#include <QApplication>

#include "messages/message_table.h"
#include "platform/qt/program_fonts.h"
#include "test_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  tavrock::testing::PinTestFonts();
  QApplication app(argc, argv);
  tavrock::UseProgramFonts();
  tavrock::FillMessageTable();
  return RUN_ALL_TESTS();
}

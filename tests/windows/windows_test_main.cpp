// The main of the window tests: one QApplication on the offscreen platform
// for every test, and the message catalogue filled once, as start-up does.
#include <gtest/gtest.h>

#include <QApplication>

#include "messages/message_table.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tavrock::FillMessageTable();
  return RUN_ALL_TESTS();
}

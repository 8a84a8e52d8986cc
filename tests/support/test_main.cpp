// The tests' main: fills the message catalogue once, as start-up does.
#include <gtest/gtest.h>

#include "messages/message_table.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tavrock::FillMessageTable();
  return RUN_ALL_TESTS();
}

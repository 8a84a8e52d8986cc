#include "core/model.h"

#include <gtest/gtest.h>

namespace tavrock {

TEST(Model, BlankTournamentHasNothingOpen) {
  Model m;
  EXPECT_EQ(m.T.TournamentOpen, 0);
  EXPECT_EQ(m.T.TournamentCode, "    ");
  EXPECT_EQ(m.Language, 1);
}

TEST(Model, RoundGridIsOneBasedAndChecked) {
  MatchTable t;
  t.Resize(8, 3);
  t.at(8, 3).TableNo = 3;
  EXPECT_EQ(t.at(8, 3).TableNo, 3);
  EXPECT_THROW(t.at(9, 1), std::out_of_range);
  EXPECT_THROW(t.at(1, 4), std::out_of_range);
}

}  // namespace tavrock

#pragma once
// A small field for the player lists on screen and on paper: five players
// with every kind of status, and four pre-registrations.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/model.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock::testing {

class PlayerListsTest : public ::testing::Test {
 protected:
  PlayerRecord& Pl(int n) { return m.T.Players[static_cast<std::size_t>(n)]; }

  // 8 rounds planned. 1 active; 2 dropped out after round 3 with an upfront
  // bye; 3 deleted; 4 missed the cut with 2 upfront byes; 5 removed after
  // round 8.
  void MakeField(bool sanctioned, bool ratingAdjusting) {
    if (sanctioned) b.Sanctioned();
    if (ratingAdjusting) b.RatingAdjusting();
    b.Rounds(8);
    b.Player("Carl Dahl", 1850).Player("Anna Berg", 1720).Player("Bo Ek", 1600).Player("Dan Lund", 1720);
    b.Player("Eva Moe", 2010);
    Pl(1).MemberNo = "1234567";
    Pl(2).MemberNo = "00012";
    Pl(2).UpfrontByes = 1;
    Pl(4).MemberNo = "55555";
    Pl(4).UpfrontByes = 2;
    Pl(5).MemberNo = "87654321";
    b.Status(2, 3).Status(3, StatusDeleted).Status(4, StatusMissedCut).Status(5, 8);
    m.T.PageHeader = "KRX 2.33  Test Open 20-12-2026 at ";
  }

  void AddPreReg(const std::string& name, const std::string& member, int rating, int byes) {
    PreRegRecord r;
    r.PlayerName = name;
    r.MemberNo = member;
    r.Rating = rating;
    r.UpfrontByes = byes;
    m.T.PreRegs.push_back(r);
    m.T.PreRegCount += 1;
  }

  std::vector<std::string> Header(int page) const {
    return {"", m.T.PageHeader + "14:30:00 Page  " + std::to_string(page) + " ", ""};
  }

  Model m;
  ScriptedPlatform p;
  TournamentBuilder b{m};
};

}  // namespace tavrock::testing

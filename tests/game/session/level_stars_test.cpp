// Stars of a won level: the share of the walkers it met that it saved, and the best kept per
// level.
#include "game/session/level_stars.h"

#include <gtest/gtest.h>

#include "game/persistence/save_system.h"
#include "game/session/session.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test::level_stars_test {
namespace {

struct ShareCase {
  int saved;
  int met;
  int stars;
};

class LevelStarsShare : public ::testing::TestWithParam<ShareCase> {};

// With the session's defaults: two stars from half saved, three from nine in ten.
TEST_P(LevelStarsShare, CountsTheShareSaved) {
  const ShareCase c = GetParam();
  EXPECT_EQ(LevelStars::ForShare(c.saved, c.met, 0.5f, 0.9f), c.stars)
      << c.saved << " of " << c.met;
}

INSTANTIATE_TEST_SUITE_P(Shares, LevelStarsShare,
                         ::testing::Values(ShareCase{10, 10, 3},  // all saved
                                           ShareCase{9, 10, 3},   // 0.9: on the edge
                                           ShareCase{8, 10, 2},   // 0.8
                                           ShareCase{5, 10, 2},   // 0.5: on the edge
                                           ShareCase{4, 10, 1},   // 0.4
                                           ShareCase{1, 12, 1},   // one walker made it
                                           ShareCase{0, 0, 3},    // nobody met, nobody lost
                                           ShareCase{7, 5, 3}));  // more saved than met: all

TEST_F(SessionTest, AWinStoresItsStarsFromTheWalkersAliveWhenThePopupOpensAndKeepsTheBest) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0) + UnitAt("Bob", true, 1, 0) +
                         UnitAt("Cid", true, 2, 0) + UnitAt("Dan", true, 3, 0)}});
  Step(2);
  Session& session = *Session::Instance();
  ASSERT_EQ(session.Units()->JoinedPlayerUnits(), 4);
  ASSERT_EQ(session.Stars(), 0) << "nothing earned before the win";
  session.timeToOpenWinPopup = 1;
  session.Win();
  Step(30);
  // Caught between the win and its popup: not saved.
  world.Find("Ann")->GetComponent<Unit>()->WhenDestroy(DieType::EnemyUnit);
  Step(40);
  EXPECT_EQ(session.Stars(), 2) << "3 of 4 saved";
  EXPECT_EQ(SaveSystem::Load(LevelStars::KeyFor("Meadow"), 0), 2);

  EXPECT_EQ(LevelStars::StoreBest("Meadow", 1), 2) << "a worse win keeps the best";
  EXPECT_EQ(LevelStars::StoreBest("Meadow", 3), 3);
  EXPECT_EQ(LevelStars::Best("Meadow"), 3);
  EXPECT_EQ(LevelStars::Best("Pasture"), 0) << "never won";
}

}  // namespace
}  // namespace flockguard::test::level_stars_test

/*
 * Checks that win and play counts are kept in the store as decimal text, come back after it is
 * reopened, and fall back to zero when the text does not parse. PlayerStats holds no object here,
 * so each read goes to the fixture's current store.
 */
#include "game/meta/player_stats.h"

#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using PlayerStatsTest = MetaTest;

TEST_F(PlayerStatsTest, CountsAreDecimalTextThatOutlivesARestart) {
  EXPECT_EQ(PlayerStats::WinsCount(), 0) << "a fresh store";
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{1, "1"}, Case{2.5, "2.5"}, Case{1e16, "1e+16"}, Case{-3, "-3"}}) {
    SCOPED_TRACE(c.text);
    PlayerStats::SetWinsCount(c.value);
    // At 1e16 a double cannot hold the extra 1, so this stores 1e16 again; the check below rounds
    // alike.
    PlayerStats::SetPlaysCount(c.value + 1);
    EXPECT_EQ(store->GetString("WinsCount"), c.text);
    ReopenStore();
    EXPECT_EQ(PlayerStats::WinsCount(), c.value);
    EXPECT_EQ(PlayerStats::PlaysCount(), c.value + 1);
  }
}

TEST_F(PlayerStatsTest, TextThatIsNoNumberReadsAsZeroAndIsReportedByKey) {
  for (const char* stored : {"many", "3 wins", ""}) {
    SCOPED_TRACE(stored);
    store->SetString("PlaysCount", stored);
    EXPECT_EQ(PlayerStats::PlaysCount(), 0);
    EXPECT_EQ(store->GetString("PlaysCount", "gone"), stored) << "left as it was";
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'PlaysCount'"));
  // A count written by a tool as a number reads too.
  store->SetInt("PlaysCount", 6);
  EXPECT_EQ(PlayerStats::PlaysCount(), 6);
}

}  // namespace
}  // namespace flockguard::test

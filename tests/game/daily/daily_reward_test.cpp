/*
 * Checks the daily reward against a fixed clock, a save store and configuration files written for
 * each test. CanShow lifts the blocker once more than a day has passed since the last lift, and
 * Earn pays the current day's product and puts the blocker back. The state lives partly in the
 * store and partly in DailyReward's statics, so the fixture resets the statics around each test,
 * and Restart drops them while the saved values stay. Tests move the clock first, then restart,
 * then ask.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/platform/local_clock.h"
#include "game/daily/daily_reward.h"
#include "game/daily/sticky_factor_config.h"
#include "game/meta/currency.h"
#include "game/notifications/push_notifications.h"
#include "tests/support/engine/recording_notifications.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {
namespace {

using engine::LocalClock;

// Local time as a tick count, the unit of the clock and of the reminder's fire time. The text has
// to be a valid time, since the parsed result is dereferenced directly.
std::int64_t At(const char* localTime) {
  return *LocalClock::ParseLocalTime(localTime);
}

// A chain of `days` free days paying 10, 20, 30 ... coins, a period of a day.
std::string ChainOf(int days) {
  std::string products;
  for (int day = 1; day <= days; ++day) {
    if (!products.empty()) products += ",";
    // The key "Сurrency" begins with a Cyrillic letter, unlike the type name "Currency". Retyped
    // with a Latin C it would be a different key, so copy it when editing.
    products += R"({"_price": {"$type": "Free"}, "_reward": {"$type": "CurrencyReward",
        "Сurrency": {"$asset": "currencies/Coins.json"}, "Count": )" +
                std::to_string(10 * day) + "}}";
  }
  return R"({"$type": "ShopItem", "IsMultiply": true, "IsInfinityBuy": true, "Products": [)" +
         products + "]}";
}

class DailyRewardTest : public SaveTest {
 protected:
  DailyRewardTest() {
    Write("currencies/Coins.json", R"({"$type": "Currency"})");
    UseChain(7);
  }
  ~DailyRewardTest() override { DailyReward::Reset(); }

  // The order matters: the files are written first, then the loaded assets, the cached
  // configurations and DailyReward's statics are dropped. Otherwise a test that changes the chain,
  // such as the one with three days, could go on with the seven-day chain from the constructor.
  void UseChain(int days) {
    Write("shop/Daily.json", ChainOf(days));
    Write("Resources/Configs/StickyFactorConfig.json",
          R"({"$type": "StickyFactorConfig", "Rewards": {"$asset": "shop/Daily.json"}})");
    engine::AssetDatabase::Current().Clear();
    ObjectConfig<>::ClearCache();
    DailyReward::Reset();
  }

  // A restart: the store reopened, the cached flag and timer gone.
  void Restart() {
    ReopenStore();
    DailyReward::Reset();
  }

  // The balance so far; a test that wants one day's pay takes the difference of two calls.
  static int Coins() {
    return engine::AssetDatabase::Current().Load<Currency>("currencies/Coins.json")->Count();
  }

  LocalClock::Fixed clock{At("2027-01-05T08:00:00")};
};

// CanShow is more than a question: the first call writes the flag and the moment of the lift to
// the store. It collects nothing, so the count stays 0.
TEST_F(DailyRewardTest, TheFirstLookLiftsTheBlockerAndStartsThePeriod) {
  EXPECT_TRUE(DailyReward::CanShow());
  EXPECT_EQ(store->GetInt("Meta.Daily.CanTake"), 1);
  EXPECT_EQ(store->GetString("Meta.Daily.Timer"), R"({"DataForSerializable":639347328000000000})");
  EXPECT_EQ(DailyReward::EarnedCount(), 0);
}

TEST_F(DailyRewardTest, ThePeriodRunsFromTheLiftNotFromTheCollection) {
  ASSERT_TRUE(DailyReward::CanShow());  // lifted at 08:00
  clock.Set(At("2027-01-05T20:00:00"));
  ASSERT_TRUE(DailyReward::Earn());
  EXPECT_EQ(store->GetInt("Meta.Daily.CanTake"), 0);
  struct Case {
    const char* now;
    bool canShow;
  };
  // In order of time, with the one that lifts the blocker last, because that lift starts a new
  // period.
  const Case cases[] = {
      {"2027-01-05T20:00:01", false},
      {"2027-01-06T07:59:59", false},
      {"2027-01-06T08:00:00", false},  // exactly a day: not more than the period yet
      {"2027-01-06T08:00:01", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    clock.Set(At(c.now));
    // Without the restart the answer could come from the cached flag instead of the saved timer.
    Restart();
    EXPECT_EQ(DailyReward::CanShow(), c.canShow);
    // Earn runs first in the condition, so it is tried in every case. In the first three it must
    // refuse; in the last it may succeed.
    EXPECT_FALSE(DailyReward::Earn() && !c.canShow) << "collected twice in a period";
  }
}

TEST_F(DailyRewardTest, EachDayPaysItsOwnProductAndTheChainStartsOverAfterItsLastDay) {
  struct Day {
    int coinsPaid;
    int earnedAfter;
  };
  // Three days, then again from day 1: no collection fails once the chain is through.
  UseChain(3);
  // The count stays at 3 after the last day and goes to 1 with the next collection, which pays 10
  // again.
  const Day days[] = {{10, 1}, {20, 2}, {30, 3}, {10, 1}, {20, 2}};
  std::int64_t now = At("2027-01-05T08:00:00");
  for (const Day& day : days) {
    SCOPED_TRACE(day.earnedAfter);
    clock.Set(now);
    Restart();
    ASSERT_TRUE(DailyReward::CanShow());
    const int before = Coins();
    ASSERT_TRUE(DailyReward::Earn());
    EXPECT_EQ(Coins() - before, day.coinsPaid);
    EXPECT_EQ(DailyReward::EarnedCount(), day.earnedAfter);
    EXPECT_FALSE(DailyReward::Earn()) << "a second collection the same day";
    // One second more than a day, because exactly a day is not yet enough. Each pass lifts the
    // blocker at its own `now`, so the next one counts from there.
    now += (86'400 + 1) * LocalClock::kTicksPerSecond;
  }
}

TEST_F(DailyRewardTest, AClockSetBackMakesTheWaitLongerAndNothingWorse) {
  ASSERT_TRUE(DailyReward::CanShow());
  ASSERT_TRUE(DailyReward::Earn());
  clock.Set(At("2027-01-04T08:00:00"));  // a day before the lift
  Restart();
  EXPECT_FALSE(DailyReward::CanShow());
  // The next reward still falls on the 6th at 08:00, a day after the lift. Seen from the 4th at
  // 08:00 that is two days away.
  EXPECT_EQ(DailyReward::TimeUntilNext(), std::chrono::hours(48));
  clock.Set(At("2027-01-06T08:00:01"));
  Restart();
  EXPECT_TRUE(DailyReward::CanShow()) << "the day after the lift, by the clock as it reads now";
  EXPECT_TRUE(DailyReward::Earn());
  EXPECT_EQ(DailyReward::EarnedCount(), 2);
}

TEST_F(DailyRewardTest, CollectingSchedulesTheReminderForTheNextDay) {
  // Has to exist before Earn, so that the reminder is recorded here; the channel is registered
  // first as well.
  engine::RecordingNotifications device;
  PushNotifications::notifyDefaultChannel.id = PushNotifications::DEFAULT_CHANNEL_ID;
  engine::NotificationService::RegisterChannel(PushNotifications::notifyDefaultChannel);
  ASSERT_TRUE(DailyReward::CanShow());  // lifted at 08:00
  clock.Set(At("2027-01-05T20:00:00"));
  ASSERT_TRUE(DailyReward::Earn());
  ASSERT_EQ(device.scheduled.size(), 1u);
  const engine::LocalNotification& reminder = device.scheduled[0].notification;
  EXPECT_EQ(device.scheduled[0].channelId, "game_default_channel_id");
  EXPECT_EQ(reminder.id, DailyReward::READY_NOTIFICATION_ID);
  EXPECT_EQ(reminder.title, "Your daily reward is ready");
  // A day after the lift at 08:00, not after the collection at 20:00. The one tick more is needed
  // because the wait must be longer than a day, and a reminder at 08:00 sharp would come too
  // early.
  EXPECT_EQ(reminder.fireTime, At("2027-01-06T08:00:00") + 1);
  clock.Set(reminder.fireTime);
  EXPECT_TRUE(DailyReward::CanShow()) << "the reminder comes when the reward is there";
}

TEST_F(DailyRewardTest, AChainWithoutDaysIsRefusedWithTheConfiguration) {
  Write("shop/Daily.json", R"({"$type": "ShopItem", "Products": []})");
  // Drops the seven-day chain already loaded, so that the empty one is read. The configuration
  // that refers to it must then fail to load, with a message that names the configuration's file
  // and the rule.
  engine::AssetDatabase::Current().Clear();
  std::vector<std::string> problems;
  EXPECT_EQ(engine::AssetDatabase::Current().Load("Resources/Configs/StickyFactorConfig.json",
                                                  StickyFactorConfig::StaticType(), problems),
            nullptr);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("StickyFactorConfig.json"), std::string::npos);
  EXPECT_NE(problems.front().find("one product in \"Products\" per day"), std::string::npos)
      << problems.front();
}

}  // namespace
}  // namespace flockguard::test

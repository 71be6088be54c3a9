/*
 * Runs the component that ages quests as game time passes, and checks that a world gets one at
 * most. The fixture writes the config and clears the config cache before a test starts, then
 * counts the quest manager's change events as ticks. Play advances the world in frames of a
 * sixtieth of a second, so ticks and quest ages can be compared with the game time played.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/framework/event_disposal.h"
#include "game/quests/quests_updater.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

class QuestsUpdaterTest : public QuestTest {
 protected:
  QuestsUpdaterTest() {
    Write("Resources/Configs/MetaGameConfig.json", R"({"$type": "MetaGameConfig"})");
    ObjectConfig<>::ClearCache();
    AddTo(QuestManager::anyQuestDataChanged.Add([this] { ++ticks; }), listening_);
  }

  void Play(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
      world.Step(1.0 / 60.0);
  }

  engine::World world;
  int ticks = 0;

 private:
  // Declared after `ticks` and so destroyed before it, while the counter its handler writes to
  // still exists.
  EventDisposal listening_;
};

TEST_F(QuestsUpdaterTest, OneTickerAgesQuestsByTheGameTimeBetweenItsTicks) {
  QuestsUpdater* updater = QuestsUpdater::CreateIfEnabled(world);
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->gameObject().name(), "Quests Updater");
  EXPECT_EQ(QuestsUpdater::CreateIfEnabled(world), updater) << "a second ticker";
  QuestManager::GiveQuest(KillsQuest("Timed", 5, R"({"$type": "InGameTime", "Seconds": 100})"));
  // Change events raised by giving the quest must not count as ticks.
  ticks = 0;

  Play(2.0);
  EXPECT_EQ(ticks, 2) << "a tick every 0.9 s of game time";
  EXPECT_EQ(QuestManager::QuestsData()[0].time, 1 * 10'000'000ull) << "1.8 s counted as 1";

  engine::Time::set_timeScale(0);
  Play(5.0);
  EXPECT_EQ(ticks, 2) << "no ticks while the game time stands";
  engine::Time::set_timeScale(1);
  Play(1.0);
  // The third tick falls at about 2.7 s of game time, which counts as 2 whole seconds: the
  // fractions of the 0.9 s ticks add up instead of being dropped each time.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(QuestManager::QuestsData()[0].time, 2 * 10'000'000ull);
}

TEST_F(QuestsUpdaterTest, ThereIsNoTickerWhileQuestsAreOff) {
  Write("Resources/Configs/MetaGameConfig.json",
        R"({"$type": "MetaGameConfig", "_enableQuests": false})");
  ObjectConfig<>::ClearCache();
  EXPECT_EQ(QuestsUpdater::CreateIfEnabled(world), nullptr);
  EXPECT_EQ(world.Find("Quests Updater"), nullptr);
}

}  // namespace
}  // namespace flockguard::test

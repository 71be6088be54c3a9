/*
 * Opens the daily reward popup as a small object tree built from JSON and follows it through its
 * two states on a fixed clock. The first press of the collect button earns today's reward and
 * turns the button into a close button; the second press closes the popup. The popup reads its
 * days from a seven-product chain written by the fixture, and the earned state comes from
 * DailyReward's statics, which are reset before and after the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/local_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/daily/daily_reward.h"
#include "game/daily/sticky_factor_popup.h"
#include "tests/support/engine/built_objects.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {
namespace {

// The smallest tree the popup can fill. References go by "id", and "button" serves two fields
// because it carries both a Text and an Image. Each day object has its own view and its own Text,
// plus a bare child "Tick" that the view switches on and off. The order in "_dailyRewardViews"
// decides which day a view shows, so keep it in step with the names Day0 to Day6.
constexpr const char* kPopup = R"([
      {"id": "popup", "name": "StickyFactorPopup", "components": [
          {"type": "StickyFactorPopup", "fields": {"_collectText": {"$ref": "button"},
              "_collectTextBg": {"$ref": "button"},
              "_dailyRewardViews": [{"$ref": "d0"}, {"$ref": "d1"}, {"$ref": "d2"}, {"$ref": "d3"}, {"$ref": "d4"}, {"$ref": "d5"}, {"$ref": "d6"}]}}]},
      {"id": "button", "name": "Button", "parent": "popup", "components": [
          {"type": "Text"}, {"type": "Image"}]},
      {"id": "d0", "name": "Day0", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d0"}, "_earnedToggle": {"$ref": "t0"}}},
          {"type": "Text"}]},
      {"id": "t0", "name": "Tick", "parent": "d0"},
      {"id": "d1", "name": "Day1", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d1"}, "_earnedToggle": {"$ref": "t1"}}},
          {"type": "Text"}]},
      {"id": "t1", "name": "Tick", "parent": "d1"},
      {"id": "d2", "name": "Day2", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d2"}, "_earnedToggle": {"$ref": "t2"}}},
          {"type": "Text"}]},
      {"id": "t2", "name": "Tick", "parent": "d2"},
      {"id": "d3", "name": "Day3", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d3"}, "_earnedToggle": {"$ref": "t3"}}},
          {"type": "Text"}]},
      {"id": "t3", "name": "Tick", "parent": "d3"},
      {"id": "d4", "name": "Day4", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d4"}, "_earnedToggle": {"$ref": "t4"}}},
          {"type": "Text"}]},
      {"id": "t4", "name": "Tick", "parent": "d4"},
      {"id": "d5", "name": "Day5", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d5"}, "_earnedToggle": {"$ref": "t5"}}},
          {"type": "Text"}]},
      {"id": "t5", "name": "Tick", "parent": "d5"},
      {"id": "d6", "name": "Day6", "parent": "popup", "components": [
          {"type": "DailyRewardView", "fields": {"_dayText": {"$ref": "d6"}, "_earnedToggle": {"$ref": "t6"}}},
          {"type": "Text"}]},
      {"id": "t6", "name": "Tick", "parent": "d6"}])";

class StickyFactorPopupTest : public SaveTest {
 protected:
  // All files are written before the caches are cleared and before Open builds the popup, so
  // nothing can be read from an earlier test's configuration.
  StickyFactorPopupTest() {
    Write("currencies/Coins.json", R"({"$type": "Currency"})");
    std::string products;
    // Seven products for the seven views in kPopup; change both together. A comma goes before each
    // product but the first, which keeps the JSON list valid.
    for (int day = 1; day <= 7; ++day)
      products += std::string(day > 1 ? "," : "") +
                  R"({"_price": {"$type": "Free"}, "_reward": {"$type": "CurrencyReward",
                      "Сurrency": {"$asset": "currencies/Coins.json"}, "Count": 5}})";
    Write("shop/Daily.json",
          R"({"$type": "ShopItem", "IsMultiply": true, "Products": [)" + products + "]}");
    Write("Resources/Configs/StickyFactorConfig.json",
          R"({"$type": "StickyFactorConfig", "Rewards": {"$asset": "shop/Daily.json"}})");
    Write("Resources/Configs/SoundConfig.json", R"({"$type": "SoundConfig"})");
    ObjectConfig<>::ClearCache();
    DailyReward::Reset();
  }
  ~StickyFactorPopupTest() override { DailyReward::Reset(); }

  // The single frame lets the new components run before the test looks at what they show.
  engine::GameObject& Open() {
    engine::GameObject& root = engine::BuildObjects(kPopup);
    world.Step(1.0 / 60);
    return root;
  }

  // The path is relative to the popup, as in "Day0". It has to name an object that carries a Text,
  // since the results are dereferenced directly.
  const engine::Text& TextAt(engine::GameObject& root, const std::string& path) {
    return *root.transform().Find(path)->gameObject().GetComponent<engine::Text>();
  }

  // Declared before the world, so the time is already fixed when the world is made and stays fixed
  // until the world and its objects are gone.
  engine::LocalClock::Fixed clock{*engine::LocalClock::ParseLocalTime("2027-01-05T10:00:00")};
  engine::World world;
};

TEST_F(StickyFactorPopupTest, ShowsTheDaysAndCollectsTodayThenCloses) {
  engine::GameObject& popup = Open();
  // What the popup should show in one state; `ticked` is the number of days, counted from the
  // first, whose tick is on.
  struct Look {
    const char* button;
    engine::Color color;
    int ticked;
  };
  const Look before{"collect!", {1, 0.92156863f, 0.015686275f, 1}, 0};
  const Look after{"close", {1, 1, 1, 1}, 1};
  // Goes over pointers so that the pass can be told by address further down, where the first one
  // ends with a press of the button.
  for (const Look* look : {&before, &after}) {
    SCOPED_TRACE(look->button);
    EXPECT_EQ(TextAt(popup, "Button").text, look->button);
    const engine::Color shown =
        popup.transform().Find("Button")->gameObject().GetComponent<engine::Image>()->color;
    // Green is enough to tell the two colours apart: 0.92156863 while there is something to
    // collect, 1 afterwards.
    EXPECT_EQ(shown.g, look->color.g);
    for (int day = 0; day < 7; ++day) {
      const std::string path = "Day" + std::to_string(day);
      // Object names count from 0 and labels from 1: Day0 reads "day 1" and Day6 reads "day 7".
      EXPECT_EQ(TextAt(popup, path).text, "day " + std::to_string(day + 1));
      // With `ticked` 0 no day passes the comparison; with 1 only Day0 does.
      EXPECT_EQ(popup.transform().Find(path + "/Tick")->gameObject().activeSelf(),
                day < look->ticked);
    }
    // No frame is stepped between this press and the second pass, so the button and the ticks have
    // to be refreshed within the call itself.
    if (look == &before) popup.GetComponent<StickyFactorPopup>()->CollectButton();
  }
  // Collecting alone must leave the popup open, so that the player sees the new tick.
  EXPECT_FALSE(popup.GetComponent<StickyFactorPopup>()->IsClosed());
  popup.GetComponent<StickyFactorPopup>()->CollectButton();
  EXPECT_TRUE(popup.GetComponent<StickyFactorPopup>()->IsClosed());
  // Still 1 after two presses: the closing press does not collect a second time.
  EXPECT_EQ(DailyReward::EarnedCount(), 1);
}

}  // namespace
}  // namespace flockguard::test

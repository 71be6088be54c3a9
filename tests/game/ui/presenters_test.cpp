// The presenters between the meta layer and the views: a currency's count on a counter and on a
// float view, a price on its visualizers, a reward. Counts go through the real save system.
#include <memory>
#include <string>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/object_config.h"
#include "game/meta/chest_reward.h"
#include "game/meta/currency.h"
#include "game/meta/currency_price.h"
#include "game/meta/currency_reward.h"
#include "game/meta/free.h"
#include "game/presenters/currency_progress_presenter.h"
#include "game/presenters/free_price_visualizer.h"
#include "game/presenters/price_presentor.h"
#include "game/presenters/price_ui.h"
#include "game/presenters/reward_presentor.h"
#include "game/views/digital_counter.h"
#include "views_fixture.h"

namespace flockguard::test {
namespace {

// The two colors expected of the "Cost" text: white when the price can be paid, red when it
// cannot.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

// Views over a store of the test's own, with the currency "Coins" (start count 10) and
// "Lives" (start count 0) as content.
class Presenters : public ViewsTest {
 protected:
  // The order matters: the files are written first, then the test's own store is put in use and
  // the cached configs are dropped, and only then are the currencies loaded. They thus start from
  // this test's config and an empty store, not from what an earlier test left.
  Presenters() {
    Write("Resources/Configs/SaveConfig.json",
          R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
    Write("ui/coin.sprite.json", R"({"$type": "Sprite"})");
    Write("currencies/Coins.json", R"({"$type": "Currency", "StartCount": 10,
        "ShopIcon": {"$asset": "ui/coin.sprite.json"}})");
    Write("currencies/Lives.json", R"({"$type": "Currency", "StartCount": 0})");
    store = engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
    // Only a raw pointer is handed over; the fixture keeps ownership and has to withdraw it before
    // `store` is destroyed.
    engine::Preferences::Use(store.get());
    // The cache is static and outlives a test, so it is cleared both here and in the destructor.
    ObjectConfig<>::ClearCache();
    coins = assets.Load<Currency>("currencies/Coins.json");
    lives = assets.Load<Currency>("currencies/Lives.json");
  }
  // Runs before the members are destroyed, so the preferences have let go of the store by the time
  // the unique_ptr deletes it.
  ~Presenters() override {
    engine::Preferences::Use(nullptr);
    ObjectConfig<>::ClearCache();
  }

  // The path starts at `made`, and "" means the root itself, so `made` has to be set first. The
  // reference points into the live component and must not be kept past its destruction.
  const std::string& TextOf(const char* path) { return Get<engine::Text>(*made, path).text; }

  std::unique_ptr<engine::PreferenceStore> store;
  // The tests change counts on these objects and expect views built from JSON to follow, which
  // relies on an "$asset" path giving the same Currency object as this load.
  std::shared_ptr<Currency> coins;
  std::shared_ptr<Currency> lives;
  engine::GameObject* made = nullptr;
};

TEST_F(Presenters, ACounterShowsTheStoredCountFromItsFirstFrameAndFollowsEveryChange) {
  // Stored before the view exists and different from the start count of 10, so a later "25" can
  // only come from the stored count.
  coins->SetCount(25);
  made = &Build(R"([{"id": "root", "name": "Coins", "components": [
      {"type": "CurrencyCounterPresenter", "fields": {
          "ObservableCurrency": {"$asset": "currencies/Coins.json"}, "_counter": {"$ref": "counter"}}},
      {"type": "DirectCounterView", "id": "counter", "fields": {"_target": {"$ref": "root"}}},
      {"type": "Text"}]}])");
  EXPECT_EQ(TextOf(""), "");
  Step();
  EXPECT_EQ(TextOf(""), "25");
  coins->SetCount(40);
  // No Step in between: the change reaches the text within SetCount itself.
  EXPECT_EQ(TextOf(""), "40");
  // 40 - 100 asks for -60.
  coins->SetCount(coins->Count() - 100);  // stored as 0
  EXPECT_EQ(TextOf(""), "0");

  // Destroys at once and not at the end of a frame, so the presenter has to have dropped its
  // subscription before the next line changes the count.
  engine::DestroyImmediate(made);
  coins->SetCount(3);  // nobody listens any more
  EXPECT_FALSE(coins->CountChanged().HasListeners());
}

TEST_F(Presenters, ACoinCounterRollsUpToANewTotal) {
  coins->SetCount(8);
  made = &Build(R"([{"id": "root", "name": "Coins", "components": [
      {"type": "CurrencyCounterPresenter", "fields": {
          "ObservableCurrency": {"$asset": "currencies/Coins.json"}, "_counter": {"$ref": "counter"}}},
      {"type": "DigitalCounter", "id": "counter", "fields": {"_target": {"$ref": "root"},
          "_trimZeros": true, "_step": 4}},
      {"type": "Text"}]}])");
  // With a step of 4 the display goes from 0 to 4 in this frame and to 8 in the next.
  Step();
  EXPECT_EQ(TextOf(""), "4");
  Step();
  EXPECT_EQ(TextOf(""), "8");
  coins->SetCount(18);
  // The change alone already moves the display one step, from 8 to 12, without a frame.
  EXPECT_EQ(TextOf(""), "12");
  // The two frames give 16 and then 18. A full step would reach 20, so the last one is cut at the
  // total.
  Step(2);
  EXPECT_EQ(TextOf(""), "18");
}

TEST_F(Presenters, AProgressShowsTheCountAsAShareOfTheStartAndAZeroStartAsEmpty) {
  // The start count is the divisor: 5 of 10 coins is 50%, and 30 of 10 would be 300% but is held
  // at 100%.
  const struct {
    const char* currency;
    int count;
    const char* shown;
  } cases[] = {
      {"Coins", 5, "50%"},   {"Coins", 10, "100%"},
      {"Coins", 30, "100%"}, {"Lives", 0, "0%"},  // 0 / 0 would be no number
      {"Lives", 3, "0%"},                         // 3 / 0 would be infinite, clamped to full
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.currency);
    (std::string(c.currency) == "Coins" ? coins : lives)->SetCount(c.count);
    // The count is set before the view is built, so the first frame has to read it and not wait
    // for a change. `made` is replaced on each pass, so TextOf looks at the newest view.
    made = &Build(R"([{"id": "root", "name": "Progress", "components": [
        {"type": "CurrencyProgressPresenter", "fields": {
            "ObservableCurrency": {"$asset": "currencies/)" +
                  std::string(c.currency) + R"(.json"}, "_progressVisualizer": {"$ref": "view"}}}]},
      {"id": "view", "name": "View", "parent": "root", "components": [
          {"type": "PercentageView", "fields": {"_textComponent": {"$ref": "view"},
              "Root": {"$type": "TransformRoot", "_root": {"$ref": "view"}}}},
          {"type": "Text"}]}])");
    Step();
    EXPECT_EQ(TextOf("View"), c.shown);
  }
}

TEST_F(Presenters, AProgressIsShownAndHiddenThroughItsView) {
  coins->SetCount(5);
  made = &Build(R"([{"id": "root", "name": "Progress", "components": [
      {"type": "CurrencyProgressPresenter", "fields": {
          "ObservableCurrency": {"$asset": "currencies/Coins.json"},
          "_progressVisualizer": {"$ref": "view"}}}]},
    {"id": "view", "name": "View", "parent": "root", "components": [
        {"type": "PercentageView", "fields": {"_textComponent": {"$ref": "view"},
            "Root": {"$type": "TransformRoot", "_root": {"$ref": "view"}}}},
        {"type": "Text"}]}])");
  auto& presenter = Get<CurrencyProgressPresenter>(*made);
  // This is the object named by the TransformRoot, so its active flag tells whether the view is
  // shown.
  engine::GameObject& view = made->transform().Find("View")->gameObject();
  presenter.Hide();
  EXPECT_FALSE(view.activeSelf());
  // Changed while the view is hidden; once shown again it must give the new share, 2 of 10, and
  // not the earlier 50%.
  coins->SetCount(2);
  presenter.OnGameStarted();
  EXPECT_TRUE(view.activeSelf());
  EXPECT_EQ(TextOf("View"), "20%");
}

// A price presenter and a price UI, each over a currency visualizer ("Cost"), a shop one
// ("Shop Cost") and a free label ("Free").
class PriceViews : public Presenters {
 protected:
  // Both components list the same three visualizers, so a test can drive either one and read the
  // outcome in the same place. The base constructor has already loaded the currencies.
  PriceViews() {
    made = &Build(R"([{"id": "root", "name": "Card", "components": [
        {"type": "PricePresentor", "fields": {"_prices": [
            {"$ref": "cost"}, {"$ref": "shop"}, {"$ref": "free"}]}},
        {"type": "PriceUI", "fields": {"_prices": [
            {"$ref": "cost"}, {"$ref": "shop"}, {"$ref": "free"}]}}]},
      {"id": "cost", "name": "Cost", "parent": "root", "components": [
          {"type": "CurrencyPriceVisualizer", "fields": {"_text": {"$ref": "cost.text"},
              "_icon": {"$ref": "cost.icon"}}}]},
      {"id": "cost.text", "name": "Text", "parent": "cost", "components": [{"type": "Text"}]},
      {"id": "cost.icon", "name": "Icon", "parent": "cost", "components": [{"type": "Image"}]},
      {"id": "shop", "name": "Shop Cost", "parent": "root", "components": [
          {"type": "ShopCurrencyPriceVisualizer", "fields": {"_text": {"$ref": "shop"},
              "_cannotBuyColor": [1, 0.5, 0, 1]}},
          {"type": "Text"}]},
      {"id": "free", "name": "Free", "parent": "root", "components": [
          {"type": "FreePriceVisualizer"}]}])");
  }

  // Whether each visualizer is visible: "Cost", "Shop Cost", "Free".
  std::vector<bool> Visible() {
    // The order is fixed because tests compare the whole vector by position. Only an alpha of
    // exactly 1 counts as visible, so a half-faded visualizer reads as hidden.
    std::vector<bool> visible;
    for (const char* name : {"Cost", "Shop Cost", "Free"})
      visible.push_back(Get<PriceVisualizerBase>(*made, name).CanvasGroup().alpha == 1);
    return visible;
  }
  const engine::Text& CostText() { return Get<engine::Text>(*made, "Cost/Text"); }
};

TEST_F(PriceViews, ACurrencyPriceThatCannotBePaidShowsInRedAndAFreeOneOnlyTheLabel) {
  coins->SetCount(10);
  // 25 against a count of 10, so the price is out of reach until the count is raised further down.
  const CurrencyPrice expensive(coins, 25);
  auto& presentor = Get<PricePresentor>(*made);

  presentor.UpdateView(&expensive);
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
  // The two visualizers write the same price differently, "x25" here and "25" in the shop one.
  // Their colors for an unaffordable price differ too: red here, the one from "_cannotBuyColor"
  // there.
  EXPECT_EQ(CostText().text, "x25");
  EXPECT_EQ(CostText().color, kRed);
  EXPECT_EQ(Get<engine::Image>(*made, "Cost/Icon").sprite, coins->shopIcon);
  // Without this check the comparison above would also hold if both sprites were null.
  EXPECT_NE(coins->shopIcon, nullptr);
  EXPECT_EQ(TextOf("Shop Cost"), "25");
  EXPECT_EQ(Get<engine::Text>(*made, "Shop Cost").color, engine::Color(1, 0.5f, 0, 1));

  const Free free;
  presentor.UpdateView(&free);
  EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true}));
  // Follows the free price directly, so what is checked is that null keeps the free label as the
  // only one visible.
  presentor.UpdateView(nullptr);
  EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true}));

  coins->SetCount(30);
  // The price object is the same; updating the view again compares it with the new count, and 30
  // covers 25.
  presentor.UpdateView(&expensive);
  EXPECT_EQ(CostText().color, kWhite) << "affordable now";
}

TEST_F(PriceViews, APriceUIIsToldWhetherThePriceCanBePaid) {
  // With no coins the price of 7 is out of reach, yet the first call says it can be paid. White
  // text then shows that the flag decides and not the count.
  coins->SetCount(0);
  const CurrencyPrice price(coins, 7);
  auto& ui = Get<PriceUI>(*made);
  ui.SetPrice(&price, true);
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(CostText().text, "x7");
  EXPECT_EQ(CostText().color, kWhite);
  ui.SetPrice(&price, false);
  EXPECT_EQ(CostText().color, kRed);
}

TEST_F(Presenters, ARewardShowsACurrencyRewardsCountAndIconAndIgnoresOthers) {
  // The text starts as "before", so an update that should be ignored would show up as a changed
  // text.
  made = &Build(R"([{"id": "root", "name": "Reward", "components": [
      {"type": "RewardPresentor", "fields": {"_countText": {"$ref": "root"},
          "_currencyIcon": {"$ref": "icon"}, "_countTextFormat": "+{0}"}},
      {"type": "Text", "fields": {"text": "before"}}]},
    {"id": "icon", "name": "Icon", "parent": "root", "components": [{"type": "Image"}]}])");
  auto& presentor = Get<RewardPresentor>(*made);

  const ChestReward chest;
  presentor.UpdateView(&chest);
  presentor.UpdateView(nullptr);
  EXPECT_EQ(TextOf(""), "before");

  const CurrencyReward reward(coins, 40);
  presentor.UpdateView(&reward);
  // The format "+{0}" takes the reward's count of 40.
  EXPECT_EQ(TextOf(""), "+40");
  EXPECT_EQ(Get<engine::Image>(*made, "Icon").sprite, coins->shopIcon);
}

// The "ObservableCurrency" entry is left out of the JSON on purpose. The presenter must get
// through its first frame without it and leave the text empty.
TEST_F(Presenters, APresenterWithoutACurrencySaysSoAndShowsNothing) {
  made = &Build(R"([{"id": "root", "name": "Coins", "components": [
      {"type": "CurrencyCounterPresenter", "fields": {"_counter": {"$ref": "counter"}}},
      {"type": "DirectCounterView", "id": "counter", "fields": {"_target": {"$ref": "root"}}},
      {"type": "Text"}]}])");
  Step();
  EXPECT_EQ(TextOf(""), "");
  // The warning names the object as built in the scene, hence the "(Clone)" after the name from
  // the JSON.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "CurrencyCounterPresenter on \"Coins(Clone)\" has no ObservableCurrency"));
}

}  // namespace
}  // namespace flockguard::test

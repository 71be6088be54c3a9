/*
 * Builds small shops in a bare world, a selection context with cards under it, and presses the
 * cards through Select to see what a press does. A press on a locked item moves the choice, while
 * a press on an unlocked one buys as long as something is left to sell, which also decides whether
 * the price object stays active. Purchases show in the counts of two currencies, and probe
 * selectors write their calls to one shared journal so that their order can be compared. The
 * choice made at start needs a world step; the other tests press without stepping.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "game/meta/currency.h"
#include "game/meta/currency_price.h"
#include "game/meta/currency_reward.h"
#include "game/presenters/price_ui.h"
#include "game/shop/selection_context.h"
#include "game/shop/shop_item.h"
#include "game/shop/shop_item_ui.h"
#include "game/ui/ui_behaviour.h"
#include "game/unlocks/i_selected.h"
#include "game/upgrades/upgrade_example.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

// A selector that remembers whether it is selected and writes its calls.
class ProbeSelected final : public ISelected {
  FG_REFLECTED(ProbeSelected, ISelected)

 public:
  void Select() override {
    isSelected = true;
    journal->push_back(name + ".Select");
  }
  void Deselect() override {
    isSelected = false;
    journal->push_back(name + ".Deselect");
  }
  bool IsSelected() const override { return isSelected; }

  std::string name;
  bool isSelected = false;
  // Not owned, and it must be set before the first Select or Deselect, as both write through it
  // unchecked.
  std::vector<std::string>* journal = nullptr;
};

FG_DEFINE_TYPE(ProbeSelected) {}

namespace {

class ShopViewsTest : public SaveTest {
 protected:
  ShopViewsTest() {
    Write("Resources/Configs/VibrationConfig.json", R"({"$type": "VibrationConfig"})");
    coins->SetPath("currencies/Coins.json");
    gems->SetPath("currencies/Gems.json");
  }

  std::shared_ptr<ShopItem> Item(const std::string& name) const {
    auto item = std::make_shared<ShopItem>();
    item->SetPath("shop/" + name + ".json");
    // Each item costs 10 coins and gives 1 gem, so a purchase shows in two separate counts.
    item->product.SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
    item->product.SetReward(std::make_unique<CurrencyReward>(gems, 1));
    return item;
  }

  // A card of `item` with a price view and a selection mark, under the context's object.
  shop::ShopItemUI& Card(const std::shared_ptr<ShopItem>& item, shop::SelectionContext& context) {
    engine::GameObject& card =
        world.CreateGameObject(item->Name(), &context.gameObject().transform());
    // The card is inactive while its fields are filled, so the view becomes active only once its
    // item, context, price and mark are all in place.
    card.SetActive(false);
    auto& view = card.AddComponent<shop::ShopItemUI>();
    view.item = item;
    view.selectContext = &context;
    view.priceVisualizer =
        &world.CreateGameObject("Price", &card.transform()).AddComponent<PriceUI>();
    view.selection = &world.CreateGameObject("Mark", &card.transform()).AddComponent<UIBehaviour>();
    // The view is entered in the context's list by hand; being a child of the context's object is
    // not relied on for that.
    context.context.push_back(&view);
    card.SetActive(true);
    return view;
  }

  static bool PriceShown(const shop::ShopItemUI& view) {
    // activeSelf reads the price object's own flag, so the state of the card above it does not
    // matter.
    return view.priceVisualizer->gameObject().activeSelf();
  }
  static bool Marked(const shop::ShopItemUI& view);

  std::shared_ptr<Currency> coins = std::make_shared<Currency>();
  std::shared_ptr<Currency> gems = std::make_shared<Currency>();
  engine::World world;
  std::vector<std::string> journal;
};

bool ShopViewsTest::Marked(const shop::ShopItemUI& view) {
  // Only full opacity counts as marked; a mark that is still fading would read as unmarked.
  return view.selection->CanvasGroup().alpha == 1.f;
}

TEST_F(ShopViewsTest, ALockedItemShowsNoPriceAndAPressChoosesItInsteadOfBuying) {
  auto& context = world.CreateGameObject("Shop").AddComponent<shop::SelectionContext>();
  auto item = Item("Hat");
  item->isUnlockable = true;
  shop::ShopItemUI& view = Card(item, context);
  // With 50 coins the price of 10 is affordable, so the press below cannot fail to buy for lack of
  // money.
  coins->SetCount(50);
  EXPECT_FALSE(PriceShown(view));
  view.Select();
  EXPECT_EQ(context.PreviewSelected(), &view);
  EXPECT_EQ(coins->Count(), 50) << "nothing bought";

  item->ForceUnlock();
  // The view is refreshed by hand after the unlock, before its price is looked at.
  view.Refresh();
  EXPECT_TRUE(PriceShown(view));
  view.Select();
  EXPECT_EQ(coins->Count(), 40);
  EXPECT_EQ(gems->Count(), 1);
}

struct NothingLeftCase {
  const char* name;
  bool upgradable;  // else a finite sequence of one product
};

TEST_F(ShopViewsTest, AnItemWithNothingLeftToSellShowsNoPriceAfterItsLastPurchase) {
  const NothingLeftCase cases[] = {{"LastStep", true}, {"SoldOut", false}};
  for (const NothingLeftCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& context = world.CreateGameObject("Shop").AddComponent<shop::SelectionContext>();
    auto item = Item(c.name);
    if (c.upgradable) {
      item->isUpgradable = true;
      // The purchase below takes 10 coins, not 0, so the free first step counts as already taken
      // and only the second is for sale.
      for (const int price : {0, 10}) {
        item->upgrades.emplace_back();
        item->upgrades.back().SetReward(std::make_unique<UpgradeExample>());
        item->upgrades.back().SetPrice(std::make_unique<CurrencyPrice>(coins, price));
      }
    } else {
      item->isMultiply = true;
      item->products.emplace_back();
      item->products.back().SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
    }
    // 25 coins would pay for two purchases of 10. When the second press leaves 15 in place, the
    // reason is that nothing is left, not that money ran out.
    coins->SetCount(25);
    shop::ShopItemUI& view = Card(item, context);
    EXPECT_TRUE(PriceShown(view));
    view.Select();
    EXPECT_EQ(coins->Count(), 15);
    EXPECT_FALSE(PriceShown(view));
    view.Select();
    EXPECT_EQ(coins->Count(), 15) << "nothing more is sold";
  }
}

TEST_F(ShopViewsTest, TheContextChoosesTheSelectedItemAtStartAndMovesTheChoiceAndTheMark) {
  auto& context = world.CreateGameObject("Shop").AddComponent<shop::SelectionContext>();
  std::vector<shop::ShopItemUI*> views;
  std::vector<ProbeSelected*> selectors;
  for (const char* name : {"Red", "Blue", "Plain"}) {
    auto item = Item(name);
    item->isUnlockable = true;  // locked: a press chooses
    if (std::string(name) != "Plain") {
      auto selector = std::make_unique<ProbeSelected>();
      selector->name = name;
      selector->journal = &journal;
      // Only Blue reports itself selected before the start, so the context has to find it by
      // asking, not by taking the first card.
      selector->isSelected = std::string(name) == "Blue";
      selectors.push_back(selector.get());
      item->selected = std::move(selector);
    }
    views.push_back(&Card(item, context));
  }
  world.Step(1.0 / 60);
  EXPECT_EQ(context.PreviewSelected(), views[1]);
  // The start calls Select even on a selector that is already selected, and calls Deselect on
  // none.
  EXPECT_EQ(journal, std::vector<std::string>{"Blue.Select"});
  EXPECT_FALSE(Marked(*views[0]));
  EXPECT_TRUE(Marked(*views[1]));
  EXPECT_FALSE(Marked(*views[2]));

  journal.clear();
  views[0]->Select();
  // The old selector is released before the new one is taken, and the journal's order holds the
  // context to that.
  EXPECT_EQ(journal, (std::vector<std::string>{"Blue.Deselect", "Red.Select"}));
  EXPECT_TRUE(Marked(*views[0]));
  EXPECT_FALSE(Marked(*views[1]));
  // An item without a selector is chosen all the same, with its mark.
  journal.clear();
  views[2]->Select();
  // Plain has no selector to call, so the only entry is the release of Red.
  EXPECT_EQ(journal, std::vector<std::string>{"Red.Deselect"});
  EXPECT_TRUE(Marked(*views[2]));
  EXPECT_FALSE(Marked(*views[0]));
}

}  // namespace
}  // namespace flockguard::test

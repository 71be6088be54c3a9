/*
 * Checks UnlockSkin as the reward of a Product: the product takes the coins, and the reward opens
 * the slot in which SkinsConfig lists its skin. A skin without a slot has to make the product
 * refuse before it pays, so the coin count is checked after the refusals.
 */
#include "game/skins/unlock_skin.h"

#include <filesystem>
#include <vector>

#include "game/meta/currency_price.h"
#include "game/meta/product.h"
#include "game/persistence/save_system.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_manager.h"
#include "skins_fixture.h"

namespace flockguard::test {
namespace {

class UnlockSkinTest : public SkinsTest {
 protected:
  std::shared_ptr<Currency> coins = MakeCurrency("Coins");

  Product SkinForTenCoins(const std::shared_ptr<SkinData>& skin) {
    Product product;
    product.SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
    auto reward = std::make_unique<UnlockSkin>();
    reward->skinData = skin;
    product.SetReward(std::move(reward));
    return product;
  }
};

TEST_F(UnlockSkinTest, ABoughtSkinIsOpenedByItsSlotInAnyTheme) {
  coins->SetCount(25);
  for (const char* name : {"CapNight", "Plain"}) {
    Product product = SkinForTenCoins(Skin(name));
    EXPECT_TRUE(product.TryBuy());
  }
  EXPECT_TRUE(SkinsManager::IsSkinOpen(1));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(0));
  // CapNight led to slot 1 and Plain to slot 0, at 10 coins each: 25 - 20 = 5.
  EXPECT_EQ(coins->Count(), 5);
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);  // opening does not select
}

TEST_F(UnlockSkinTest, ASkinNobodyListsIsRefusedWithNothingPaid) {
  // Enough for the price of 10, so a refusal can only come from the reward.
  coins->SetCount(15);
  Write("skins/Scarf.json", R"({"$type": "SkinData"})");
  for (const std::shared_ptr<SkinData>& skin : {Skin("Scarf"), std::shared_ptr<SkinData>()}) {
    SCOPED_TRACE(skin ? "a skin SkinsConfig does not list" : "no skin set");
    Product product = SkinForTenCoins(skin);
    EXPECT_FALSE(product.CanBuy());
    EXPECT_FALSE(product.TryBuy());
  }
  {
    SCOPED_TRACE("a game without SkinsConfig");
    std::filesystem::remove(engine::AssetDatabase::Current().root() /
                            "Resources/Configs/SkinsConfig.json");
    // With the caches kept, the config loaded earlier would still answer although its file is
    // gone.
    ObjectConfig<>::ClearCache();
    engine::AssetDatabase::Current().Clear();
    Product product = SkinForTenCoins(Skin("Cap"));
    EXPECT_FALSE(product.TryBuy());
  }
  EXPECT_EQ(coins->Count(), 15);

  // Given outside a purchase, it opens nothing and names the skin.
  UseSkinsConfig(2);
  UnlockSkin reward;
  reward.skinData = Skin("Scarf");
  reward.TakeReward();
  // No earlier step touched SkinsManager's record either, since its first access would have stored
  // the start skin.
  EXPECT_FALSE(SaveSystem::HasKey("Skins"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skin not found: Scarf"));
}

}  // namespace
}  // namespace flockguard::test

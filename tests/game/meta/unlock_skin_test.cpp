#include "game/meta/unlock_skin.h"

#include <map>
#include <vector>

#include "game/meta/currency_price.h"
#include "game/meta/product.h"
#include "game/meta/skin_data.h"
#include "game/meta/skin_lookup.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

// A skin store that lists the skins it was given, by their position.
class ListedSkins final : public SkinLookup {
 public:
  explicit ListedSkins(std::vector<std::shared_ptr<SkinData>> skins) : skins_(std::move(skins)) {
    SkinLookup::Use(this);
  }
  ~ListedSkins() override { SkinLookup::Use(nullptr); }

  std::optional<int> GetSkinIndex(const SkinData& skin) const override {
    for (std::size_t i = 0; i < skins_.size(); ++i) {
      if (skins_[i].get() == &skin) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  void OpenSkin(int index) override { opened.push_back(index); }

  std::vector<int> opened;

 private:
  std::vector<std::shared_ptr<SkinData>> skins_;
};

std::shared_ptr<SkinData> MakeSkin(const std::string& name) {
  auto skin = std::make_shared<SkinData>();
  skin->SetPath("skins/" + name + ".json");
  return skin;
}

class UnlockSkinTest : public MetaTest {
 protected:
  std::shared_ptr<Currency> coins = MakeCurrency("Coins");
  std::shared_ptr<SkinData> cap = MakeSkin("Cap");
  std::shared_ptr<SkinData> scarf = MakeSkin("Scarf");

  Product SkinForTenCoins(const std::shared_ptr<SkinData>& skin) {
    Product product;
    product.SetPrice(std::make_unique<CurrencyPrice>(coins, 10));
    auto reward = std::make_unique<UnlockSkin>();
    reward->skinData = skin;
    product.SetReward(std::move(reward));
    return product;
  }
};

TEST_F(UnlockSkinTest, ABoughtSkinIsOpenedByItsIndex) {
  ListedSkins skins({cap, scarf});
  coins->SetCount(15);
  Product product = SkinForTenCoins(scarf);
  EXPECT_TRUE(product.TryBuy());
  EXPECT_EQ(skins.opened, std::vector<int>{1});
  EXPECT_EQ(coins->Count(), 5);
}

TEST_F(UnlockSkinTest, ASkinNobodyListsIsRefusedWithNothingPaid) {
  coins->SetCount(15);
  {
    SCOPED_TRACE("no skin store in use");
    Product product = SkinForTenCoins(cap);
    EXPECT_FALSE(product.CanBuy());
    EXPECT_FALSE(product.TryBuy());
  }
  ListedSkins skins({cap});
  for (const std::shared_ptr<SkinData>& skin : {scarf, std::shared_ptr<SkinData>()}) {
    SCOPED_TRACE(skin ? "a skin the store does not list" : "no skin set");
    Product product = SkinForTenCoins(skin);
    EXPECT_FALSE(product.TryBuy());
  }
  EXPECT_EQ(coins->Count(), 15);
  EXPECT_TRUE(skins.opened.empty());

  // Given outside a purchase, it opens nothing and names the skin.
  UnlockSkin reward;
  reward.skinData = scarf;
  reward.TakeReward();
  EXPECT_TRUE(skins.opened.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skin not found: Scarf"));
}

}  // namespace
}  // namespace flockguard::test

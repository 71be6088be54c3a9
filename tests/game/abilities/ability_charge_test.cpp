// The charge: it drains faster the longer the ability is held, up to a cap, refills the same way
// while it rests, stays within its range, and the button's slider shows it.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "game/abilities/ability_charge_upgrade.h"
#include "game/meta/free.h"
#include "game/shop/shop_item.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

struct DrainCase {
  const char* name;
  double realSeconds;
  float timeScale;
  float drained;
  friend void PrintTo(const DrainCase& c, std::ostream* out) { *out << c.name; }
};

class ChargeDrainTest : public AbilityTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(ChargeDrainTest, HoldingDrainsByTheGrowingRate) {
  const DrainCase& hold = GetParam();
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  engine::Time::set_timeScale(hold.timeScale);
  TouchDown(kOpenScreen);
  Step(static_cast<int>(hold.realSeconds * 60));
  RecordingAbility& hand = AbilityAt(0);
  ASSERT_TRUE(hand.InUse());
  EXPECT_NEAR(100 - hand.CurrentCharge(), hold.drained, 0.1f);
  EXPECT_FLOAT_EQ(ItemAt(0).bgSlider->value(), hand.CurrentCharge()) << "the button shows it";
}

// Draining at 2 per second: T seconds of use take T^2 while T <= 3, then 6 more each second.
INSTANTIATE_TEST_SUITE_P(Holds, ChargeDrainTest,
                         ::testing::Values(DrainCase{"OneSecond", 1, 1, 1},
                                           DrainCase{"ThreeSeconds", 3, 1, 9},
                                           DrainCase{"FourSeconds", 4, 1, 15},
                                           DrainCase{"TwoSecondsAtHalfSpeed", 2, 0.5f, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AbilityTest, RestingRefillsByAGrowingRateAndNeverBeyondTheFullCharge) {
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  TouchDown(kOpenScreen);
  Step(180);
  TouchUp();
  Step();
  const float afterUse = hand.CurrentCharge();
  ASSERT_LT(afterUse, 92);
  Step(120);  // refilling at 1 per second: 2 seconds of rest give 2^2 / 2
  EXPECT_NEAR(hand.CurrentCharge() - afterUse, 2, 0.1f);
  EXPECT_FALSE(hand.ChargeIsFull());
  Step(60 * 10);
  EXPECT_FLOAT_EQ(hand.CurrentCharge(), 100);
  EXPECT_TRUE(hand.ChargeIsFull());
  EXPECT_FLOAT_EQ(ItemAt(0).bgSlider->value(), 100);
}

TEST_F(AbilityTest, SettingTheChargeKeepsItWithinItsRange) {
  StartLevel();
  RecordingAbility& hand = AbilityAt(0);
  hand.SetCurrentCharge(250);
  EXPECT_FLOAT_EQ(hand.CurrentCharge(), 100);
  hand.SetCurrentCharge(-3);
  EXPECT_FLOAT_EQ(hand.CurrentCharge(), 0);
  EXPECT_FALSE(hand.CanUseAbility());
  EXPECT_FLOAT_EQ(ItemAt(0).bgSlider->value(), 0);
}

}  // namespace
}  // namespace flockguard::test

namespace flockguard::test {
namespace {

struct RefillCase {
  const char* name;
  int stepsBought;
  float refilled;
  friend void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }
};

class ChargeUpgradeTest : public AbilityTest, public ::testing::WithParamInterface<RefillCase> {
 protected:
  // Refill steps of times 1, 1.5 and 2, each free.
  static std::shared_ptr<ShopItem> RefillUpgrades() {
    auto item = std::make_shared<ShopItem>();
    item->SetPath("shop/Refill.json");
    item->isUpgradable = true;
    for (const float multiplier : {1.0f, 1.5f, 2.0f}) {
      auto step = std::make_unique<AbilityChargeUpgrade>();
      step->chargeIncreaseMultiplier = multiplier;
      item->upgrades.emplace_back();
      item->upgrades.back().SetReward(std::move(step));
      item->upgrades.back().SetPrice(std::make_unique<Free>());
    }
    return item;
  }
};

TEST_P(ChargeUpgradeTest, AStepBoughtDuringTheLevelSpeedsTheRefillFromThatMoment) {
  const RefillCase& c = GetParam();
  std::shared_ptr<ShopItem> upgrades = RefillUpgrades();
  Info("hand")->chargeUpgrades = upgrades;
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  TouchDown(kOpenScreen);
  Step(180);
  TouchUp();
  for (int i = 0; i < c.stepsBought; ++i)
    ASSERT_TRUE(upgrades->TryBuy());
  Step();
  const float afterUse = hand.CurrentCharge();
  Step(120);
  EXPECT_NEAR(hand.CurrentCharge() - afterUse, c.refilled, 0.001f);
}

// At 1 per second the k-th frame of rest adds k / 60 s x 1 / 60 s; the 120 frames measured are
// rest frames 2 to 121: (121 x 122 / 2 - 1) / 3600 = 2.05, times the step's multiplier.
INSTANTIATE_TEST_SUITE_P(Steps, ChargeUpgradeTest,
                         ::testing::Values(RefillCase{"NothingBought", 0, 2.05f},
                                           RefillCase{"OneStep", 1, 3.075f},
                                           RefillCase{"TwoSteps", 2, 4.1f}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace flockguard::test

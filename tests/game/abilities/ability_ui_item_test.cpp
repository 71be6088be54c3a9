// One button of the ability bar: what it shows of its ability, its click, and the hand hint.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

TEST_F(AbilityTest, AButtonShowsItsAbilitysIconColourAndCharge) {
  const auto icon = std::make_shared<engine::Sprite>();
  // The icon is put on the info before StartLevel because the button is expected to show it as
  // soon as the level has started, with no frame in between.
  Info("laser")->abilityIcon = icon;
  StartLevel();
  AbilityUIItem& item = ItemAt(1);
  EXPECT_EQ(item.abilityImage->sprite, icon);
  EXPECT_EQ(item.abilityBgImage->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(item.bgSlider->minValue, 0);
  EXPECT_FLOAT_EQ(item.bgSlider->maxValue, 100);
  EXPECT_FLOAT_EQ(item.bgSlider->value(), 100);

  AbilityAt(1).SetCurrentCharge(40);
  // No frame is stepped after the charge is set: the slider has to follow within the call itself.
  EXPECT_FLOAT_EQ(item.bgSlider->value(), 40);
  EXPECT_FLOAT_EQ(ItemAt(0).bgSlider->value(), 100) << "each button shows its own ability";
}

TEST_F(AbilityTest, AClickSelectsTheAbilityBeforeTellingItsListeners) {
  StartLevel();
  Ability* currentWhenTold = nullptr;
  int told = 0;
  // The listener notes the current ability at the moment it is told. Looking only after OnClick
  // returns could not show whether the selection or the notice came first.
  ItemAt(2).onItemClick.AddListener([&](const engine::Argument&) {
    ++told;
    currentWhenTold = Controller().CurrentAbility();
  });
  ItemAt(2).OnClick();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(currentWhenTold, &AbilityAt(2));
  EXPECT_EQ(ItemAt(2).Outline()->color, AbilityUIItem::kSelectedOutline);
}

TEST_F(AbilityTest, TheHandHintIsShownAndHiddenOnRequest) {
  StartLevel();
  AbilityUIItem& item = ItemAt(0);
  ASSERT_FALSE(item.handClickObject->activeSelf());
  item.TurnOnHandClick();
  EXPECT_TRUE(item.handClickObject->activeSelf());
  item.TurnOffHandClick();
  EXPECT_FALSE(item.handClickObject->activeSelf());
}

// Two different errors are expected, one when the component is added and one, naming the object,
// when the button refuses it. The refusal must leave both sides untouched: the button keeps the
// hand, and the refused ability has no button.
TEST_F(AbilityTest, AnAbilityWithoutInfoIsRefusedAndTheButtonKeepsItsOwn) {
  StartLevel();
  engine::GameObject& bare = engine::GameObject::Create("Bare Ability");
  auto& ability = bare.AddComponent<RecordingAbility>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "abilityInfo is not set"));
  ItemAt(0).SetAbility(ability, Controller());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bare Ability' has no abilityInfo"));
  EXPECT_EQ(ItemAt(0).GetAbility(), &AbilityAt(0));
  EXPECT_EQ(ability.GetAbilityUIItem(), nullptr);
}

}  // namespace
}  // namespace flockguard::test

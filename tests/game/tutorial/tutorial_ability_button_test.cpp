// The tutorial step that waits for a click on one ability's button, with a hint on that button.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/tutorial_ability_ui_item_action.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

class TutorialAbilityButtonTest : public AbilityTest {
 protected:
  // The level starts first, so the ability buttons exist before the step that looks for one. The
  // step is left waiting: each test calls StartActions itself.
  TutorialAbilityButtonTest() {
    StartLevel();
    engine::GameObject& object = engine::GameObject::Create("Pick The Laser");
    step = &object.AddComponent<TutorialAbilityUIItemAction>();
    step->abilityInfo = Info("laser");
    // The smallest hint that can lie in the UI: one named object with a RectTransform. HintsOn
    // finds its copies by that name.
    step->clickTemplate = std::make_shared<engine::Template>(
        "Click Hint", engine::Json::parse(R"({"template": "Click Hint", "objects": [
          {"id": "hint", "name": "Click Hint", "components": [{"type": "RectTransform"}]}]})"));
    // The listener writes to this fixture, which must outlive any raising of the event.
    step->onItemClick.AddListener([this](const engine::Argument&) { ++clicksReported; });
    Step();
  }

  // The hints made under a button so far.
  static int HintsOn(const AbilityUIItem& item) {
    int hints = 0;
    // Instantiated copies carry the template's name with "(Clone)" added, which tells hints from
    // the button's own children.
    for (const engine::Transform* child : item.transform().children())
      hints += child->gameObject().name() == "Click Hint(Clone)" ? 1 : 0;
    return hints;
  }

  // A tap on the laser's button, as a player makes it.
  void TapLaserButton() {
    // Press and release fall in separate frames, so that the input sees the touch begin and end.
    TouchDown(ButtonCentre(1));
    Step();
    TouchUp();
    Step();
  }

  TutorialAbilityUIItemAction* step = nullptr;
  int clicksReported = 0;
};

TEST_F(TutorialAbilityButtonTest, WaitsForTheDesignersStartBeforeShowingAHint) {
  EXPECT_EQ(HintsOn(ItemAt(1)), 0);
  EXPECT_EQ(step->abilityItem.get(), nullptr);
  // The tap lands on the right button, so only the missing start can keep the count at 0.
  TapLaserButton();
  EXPECT_EQ(clicksReported, 0) << "a step not started reports nothing";
}

TEST_F(TutorialAbilityButtonTest, StartingTwiceMakesOneHintOnTheAbilitysButtonAndReportsOnce) {
  step->StartActions();
  // The second start must add neither another hint nor another click handler; a doubled handler
  // would show below as two reports for one tap.
  step->StartActions();
  EXPECT_EQ(step->abilityItem.get(), &ItemAt(1));
  EXPECT_EQ(HintsOn(ItemAt(1)), 1);
  EXPECT_EQ(HintsOn(ItemAt(0)) + HintsOn(ItemAt(2)), 0) << "only the laser's button gets it";
  // An assert, because the lines below dereference the hint.
  ASSERT_NE(step->newClick.get(), nullptr);
  EXPECT_EQ(step->newClick->transform().parent(), &ItemAt(1).transform());
  EXPECT_TRUE(step->newClick->activeSelf());

  TapLaserButton();
  EXPECT_EQ(clicksReported, 1);
  // The hint is switched off rather than destroyed, so newClick can still be read after the click.
  EXPECT_FALSE(step->newClick->activeSelf()) << "the click hides the hint";
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(1)) << "the button still selects";
}

TEST_F(TutorialAbilityButtonTest, AClickOnAnotherButtonIsNotTheStepsClick) {
  step->StartActions();
  TouchDown(ButtonCentre(0));
  Step();
  TouchUp();
  Step();
  EXPECT_EQ(clicksReported, 0);
  // A wrong click leaves the step waiting, with its hint still shown.
  EXPECT_TRUE(step->newClick->activeSelf());
}

// A prompt over the whole screen, as the lesson's tutorial popup lies over the bar.
class TutorialButtonUnderAPrompt : public TutorialAbilityButtonTest {
 protected:
  TutorialButtonUnderAPrompt() {
    engine::GameObject& cover = world.CreateGameObject("Prompt");
    // The base constructor has already started the level, so the canvas is there to be found; the
    // result is used without a null check.
    cover.transform().SetParent(&world.Find("Canvas")->transform(), false);
    // Stretched over its parent, and given an Image below, so that it covers each button and can
    // catch the taps meant for them.
    cover.AddComponent<engine::RectTransform>().StretchToParent();
    cover.AddComponent<engine::Image>();
    Step();
  }

  void TapAt(engine::Vector2 at) {
    TouchDown(at);
    Step();
    TouchUp();
    Step();
  }
};

TEST_F(TutorialButtonUnderAPrompt, ATapOnTheHintedButtonPicksItsAbilityThroughThePrompt) {
  step->StartActions();
  // The step has started, yet the prompt lets through only taps on the hinted button and not taps
  // anywhere on the screen.
  TapAt(kOpenScreen);
  EXPECT_EQ(clicksReported, 0) << "a tap beside the button is not the hinted tap";
  EXPECT_EQ(Controller().CurrentAbility(), nullptr);

  TapAt(ButtonCentre(1));
  EXPECT_EQ(clicksReported, 1);
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(1));
  EXPECT_FALSE(step->newClick->activeSelf());

  // Ability 1 is still selected from the tap before. If the prompt let this tap through, ability 0
  // would take its place, so the last check shows that the way through closed with the hint.
  TapAt(ButtonCentre(0));
  TapAt(ButtonCentre(1));
  EXPECT_EQ(clicksReported, 1) << "with the hint gone the prompt keeps its taps";
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(1));
}

TEST_F(TutorialButtonUnderAPrompt, ATapOnAnotherButtonUnderThePromptPicksNothing) {
  step->StartActions();
  // The hint is showing, but on button 1: it opens the prompt for that button and not for its
  // neighbours.
  TapAt(ButtonCentre(0));
  EXPECT_EQ(clicksReported, 0);
  EXPECT_EQ(Controller().CurrentAbility(), nullptr);
  EXPECT_TRUE(step->newClick->activeSelf());
}

TEST_F(TutorialAbilityButtonTest, AnAbilityTheLevelLacksIsReportedAndNoHintIsMade) {
  // Replaces the laser before the start, since StartActions is what looks for the button. The
  // failed search is logged and leaves both references null.
  step->abilityInfo = Info("grow");
  step->StartActions();
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "the level has no ability made with its abilityInfo"));
  EXPECT_EQ(step->newClick.get(), nullptr);
  EXPECT_EQ(step->abilityItem.get(), nullptr);
}

}  // namespace
}  // namespace flockguard::test

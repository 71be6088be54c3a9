// The level's abilities: made under the level camera with one button each, selected one at a
// time, and the highlight of the objects the selected one can act on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/session/session.h"
#include "game/session/session_level.h"
#include "game/units/changing_visual_object.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

using engine::Ref;

// Reads each ability's own active flag in the order they were made, so comparing whole lists
// checks the count and the position as well as the states.
std::vector<bool> ActiveStates(const AbilitiesController& controller) {
  std::vector<bool> states;
  for (const Ref<Ability>& ability : controller.SpawnedAbilities())
    states.push_back(ability->gameObject().activeSelf());
  return states;
}

// Button outline colours in the same order. Every ability must already have its button, so call
// this only after setup.
std::vector<engine::Color> Outlines(const AbilitiesController& controller) {
  std::vector<engine::Color> colours;
  for (const Ref<Ability>& ability : controller.SpawnedAbilities())
    colours.push_back(ability->GetAbilityUIItem()->Outline()->color);
  return colours;
}

// Taken from the button class itself, so a change of palette there does not break these tests.
constexpr engine::Color kGrey = AbilityUIItem::kIdleOutline;
constexpr engine::Color kGreen = AbilityUIItem::kSelectedOutline;

TEST_F(AbilityTest, SetupMakesEveryAbilityInactiveUnderTheLevelCameraWithAFullCharge) {
  StartLevel();
  // Stops the test here if the count is wrong, because the loop below indexes three abilities.
  ASSERT_EQ(Controller().SpawnedAbilities().size(), 3u);
  const char* names[] = {"hand", "laser", "mines"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    RecordingAbility& ability = AbilityAt(i);
    EXPECT_EQ(ability.gameObject().name(), std::string(names[i]) + "(Clone)");
    EXPECT_EQ(ability.GetAbilityInfo(), Info(names[i]));
    EXPECT_EQ(ability.transform().parent(), &LevelCamera().transform());
    EXPECT_FALSE(ability.gameObject().activeSelf());
    EXPECT_EQ(ability.AbilityCamera(), &LevelCamera());
    EXPECT_FLOAT_EQ(ability.CurrentCharge(), 100);
    EXPECT_FALSE(ability.abilityObject->activeSelf()) << "the model shows only while selected";
  }
  EXPECT_EQ(Controller().CurrentAbility(), nullptr);
}

TEST_F(AbilityTest, SetupPutsOneGreyButtonPerAbilityAtTheEndOfTheBarInOrder) {
  StartLevel();
  // The label that was in the bar beforehand plus three buttons; this is why the buttons are
  // looked up at i + 1 below.
  ASSERT_EQ(Bar().childCount(), 4u);
  EXPECT_EQ(Bar().GetChild(0).gameObject().name(), "Bar Label");
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    AbilityUIItem& item = ItemAt(i);
    EXPECT_EQ(&Bar().GetChild(i + 1), &item.transform());
    EXPECT_EQ(item.GetAbility(), &AbilityAt(i));
    EXPECT_EQ(AbilityAt(i).GetAbilityUIItem(), &item);
    EXPECT_EQ(item.Outline()->color, kGrey);
  }
}

TEST_F(AbilityTest, SettingUpAgainLeavesOneSetOfAbilitiesAndButtons) {
  StartLevel();
  // Held as Ref rather than as plain pointers, because a Ref turns false once its object is
  // destroyed and can still be tested after the second setup.
  const Ref<RecordingAbility> firstAbility(&AbilityAt(0));
  const Ref<AbilityUIItem> firstItem(&ItemAt(0));
  Controller().SetupAbilities();
  EXPECT_FALSE(firstAbility) << "destroyed at once";
  EXPECT_FALSE(firstItem);
  EXPECT_EQ(Controller().SpawnedAbilities().size(), 3u);
  // Counting the children shows that the old set is gone from the camera and the bar, not merely
  // dropped from the controller's list.
  EXPECT_EQ(LevelCamera().transform().childCount(), 3u);
  EXPECT_EQ(Bar().childCount(), 4u);
  EXPECT_EQ(ItemAt(2).GetAbility(), &AbilityAt(2));
}

TEST_F(AbilityTest, ATemplateWithoutAnAbilityIsReportedAndTheOthersAreStillMade) {
  // Written before the level starts, as the setup loads the template by name. Its single object
  // has no components at all, so no Ability can be found in it.
  Write("templates/rock.json",
        R"({"template": "Rock", "objects": [{"id": "root", "name": "Rock"}]})");
  StartLevel({"hand", "rock", "laser"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "template 'Rock' holds no Ability"));
  ASSERT_EQ(Controller().SpawnedAbilities().size(), 2u);
  // The laser was third in the request but second in the list: a skipped template leaves no gap.
  EXPECT_EQ(AbilityAt(1).GetAbilityInfo(), Info("laser"));
  EXPECT_EQ(LevelCamera().transform().childCount(), 2u) << "nothing of the rock is left";
  EXPECT_EQ(Bar().childCount(), 3u);
}

TEST_F(AbilityTest, SelectingActivatesOnlyTheChosenAbilityAndTurnsItsButtonGreen) {
  StartLevel();
  Controller().SelectAbility(Info("laser"));
  EXPECT_EQ(ActiveStates(Controller()), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Outlines(Controller()), (std::vector<engine::Color>{kGrey, kGreen, kGrey}));
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(1));
  EXPECT_TRUE(AbilityAt(1).abilityObject->activeSelf());
  EXPECT_FALSE(AbilityAt(1).abilityEffect->activeSelf()) << "the effect shows only in use";

  Controller().SelectAbility(Info("hand"));
  EXPECT_EQ(ActiveStates(Controller()), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Outlines(Controller()), (std::vector<engine::Color>{kGreen, kGrey, kGrey}));
  EXPECT_FALSE(AbilityAt(1).abilityObject->activeSelf());
}

TEST_F(AbilityTest, ALevelThatAsksForItStartsWithTheFirstAbilityPickedSoAPressActs) {
  StartLevel();
  EXPECT_EQ(Controller().CurrentAbility(), nullptr) << "by default nothing is picked";

  // The flag is read during setup, so it is set first and the setup is run again.
  Controller().selectFirstOnSetup = true;
  Controller().SetupAbilities();
  EXPECT_EQ(ActiveStates(Controller()), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Outlines(Controller()), (std::vector<engine::Color>{kGreen, kGrey, kGrey}));
  ASSERT_EQ(Controller().CurrentAbility(), &AbilityAt(0));

  // The touch lands away from the interface and reaches the ability in the next step, without any
  // button having been clicked first.
  TouchDown(kOpenScreen);
  Step();
  EXPECT_EQ(AbilityAt(0).calls, (std::vector<std::string>{"down"}));
}

TEST_F(AbilityTest, ReselectingKeepsTheChargeWhileSwitchingAwayAndBackRefills) {
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  // Any value below the full 100 would do: it tells a charge left alone from one refilled.
  AbilityAt(0).SetCurrentCharge(30);
  Controller().SelectAbility(Info("hand"));
  EXPECT_TRUE(AbilityAt(0).gameObject().activeSelf());
  EXPECT_FLOAT_EQ(AbilityAt(0).CurrentCharge(), 30);
  EXPECT_EQ(Outlines(Controller())[0], kGreen);

  // Going to the laser and back activates the hand afresh, and that is what refills it from 30 to
  // 100.
  Controller().SelectAbility(Info("laser"));
  Controller().SelectAbility(Info("hand"));
  EXPECT_FLOAT_EQ(AbilityAt(0).CurrentCharge(), 100);
}

TEST_F(AbilityTest, SelectingWithoutAnInfoIsRefusedAndChangesNothing) {
  StartLevel();
  // Something must be selected first, otherwise an unchanged selection could not be told from a
  // cleared one.
  Controller().SelectAbility(Info("hand"));
  Controller().SelectAbility(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SelectAbility needs an AbilityInfo"));
  EXPECT_EQ(ActiveStates(Controller()), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(0));
}

TEST_F(AbilityTest, GetAbilityByInfoFindsTheFirstAbilityMadeWithIt) {
  // Two abilities share one info, at places 0 and 2, so the lookup has to choose; grow is not in
  // this level and gives null.
  StartLevel({"hand", "laser", "hand"});
  EXPECT_EQ(Controller().GetAbilityByInfo(Info("hand")), &AbilityAt(0));
  EXPECT_EQ(Controller().GetAbilityByInfo(Info("laser")), &AbilityAt(1));
  EXPECT_EQ(Controller().GetAbilityByInfo(Info("grow")), nullptr);
}

// ---- highlighting

std::string Highlightable(const std::string& name, const std::string& components,
                          bool active = true) {
  // Doubled braces come out as single ones in the JSON. The components text must be empty or end
  // in a comma, as it sits between two entries, and the result ends in a comma too so that several
  // objects can be joined with +. The render field refers to the object's own id, which leads to
  // the MeshRenderer beside it.
  return fmt::format(
      R"({{"id": "{0}", "name": "{0}", "active": {2}, "transform": {{"position": [-8, 0.5, 3]}},
          "components": [{{"type": "MeshRenderer"}}, {1}
            {{"type": "ChangingVisualObject", "fields": {{"render": {{"$ref": "{0}"}}}}}}]}},)",
      name, components, active);
}

// Gravity is off so the objects stay where they are placed while frames run. The trailing comma is
// needed by the components slot above.
constexpr const char* kBody =
    R"({"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "BoxCollider"},)";

// Each object differs by the one component an ability looks for: Explodable for the laser,
// TouchMovableObject for the hand, Scalable for shrink and grow. The post has none and must never
// light up.
std::string LevelObjects() {
  return Highlightable("Barrel", std::string(kBody) + R"({"type": "Explodable"},)") +
         Highlightable("Crate", std::string(kBody) + R"({"type": "TouchMovableObject"},)") +
         Highlightable("Stone", R"({"type": "Scalable"},)") + Highlightable("Post", "");
}

class HighlightTest : public AbilityTest {
 protected:
  // The highlight material is handed over after the start but before any selection, so every
  // highlight in these tests uses it. The mines come last, at index 4.
  void StartHighlightLevel(const std::string& moreObjects = LevelObjects()) {
    StartLevel({"hand", "laser", "shrink", "grow", "mines"}, moreObjects);
    Controller().abilityMaterial = highlight;
  }
  // The name must belong to an object in the world that has the component; neither lookup is
  // checked.
  ChangingVisualObject& Visual(const std::string& name) const {
    return *world.Find(name)->GetComponent<ChangingVisualObject>();
  }
  // A highlight has two marks: the shared material is the very same object as the fixture's, and
  // canShake has been switched off. Both must hold.
  bool Highlighted(const std::string& name) const {
    const ChangingVisualObject& visual = Visual(name);
    return visual.render->sharedMaterial() == highlight && !visual.canShake;
  }
  // Dresses every object in another material without starting a highlight.
  void DressAll() {
    // Goes through the level's own collected list, the same objects the controller walks when it
    // highlights.
    for (const Ref<ChangingVisualObject>& visual : Session::Instance()->Level()->VisualObjects())
      visual->render->set_sharedMaterial(dressing);
  }
  bool Dressed(const std::string& name) const {
    return Visual(name).render->sharedMaterial() == dressing;
  }

  // Two default materials look alike, so the tests compare pointers and not colours.
  std::shared_ptr<engine::Material> highlight = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> dressing = std::make_shared<engine::Material>();
};

struct HighlightCase {
  const char* ability;
  std::vector<std::string> highlighted;
  // GoogleTest finds this by argument type and prints the ability's name in place of the raw bytes
  // of the struct.
  friend void PrintTo(const HighlightCase& c, std::ostream* out) { *out << c.ability; }
};

class HighlightByTypeTest : public HighlightTest,
                            public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightByTypeTest, ShakesAndRedressesWhatTheAbilityCanActOnAndRestoresTheRest) {
  StartHighlightLevel();
  // Without this, an object restored to its own material would look the same as one the selection
  // never touched.
  DressAll();
  Controller().SelectAbility(Info(GetParam().ability));
  for (const char* name : {"Barrel", "Crate", "Stone", "Post"}) {
    SCOPED_TRACE(name);
    const auto& expected = GetParam().highlighted;
    if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
      EXPECT_TRUE(Highlighted(name));
    } else {
      EXPECT_FALSE(Highlighted(name));
      EXPECT_FALSE(Dressed(name)) << "back in its own material";
      EXPECT_TRUE(Visual(name).canChangeVisual);
    }
  }
}

// The last argument names each case after its ability. GoogleTest requires such names to be unique
// and made of letters and digits, so an ability with a space in its name would not do here.
INSTANTIATE_TEST_SUITE_P(Types, HighlightByTypeTest,
                         ::testing::Values(HighlightCase{"laser", {"Barrel"}},
                                           HighlightCase{"hand", {"Crate"}},
                                           HighlightCase{"shrink", {"Stone"}},
                                           HighlightCase{"grow", {"Stone"}}),
                         [](const auto& test) { return std::string(test.param.ability); });

TEST_F(HighlightTest, SelectingTheMineHandLeavesEveryLookAsItWas) {
  StartHighlightLevel();
  Controller().SelectAbility(Info("hand"));
  ASSERT_TRUE(Highlighted("Crate"));
  // Dressed after the hand is selected, since that selection would have restored the post. If the
  // mines ran the walk, the post would lose this material and the crate its highlight.
  Visual("Post").render->set_sharedMaterial(dressing);
  Controller().SelectAbility(Info("mines"));
  EXPECT_TRUE(Highlighted("Crate"));
  EXPECT_TRUE(Dressed("Post"));
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(4)) << "the selection itself still happens";
}

TEST_F(HighlightTest, TheWalkStopsAtTheFirstObjectDestroyedSinceTheStart) {
  StartHighlightLevel(
      Highlightable("First Crate", std::string(kBody) + R"({"type": "TouchMovableObject"},)") +
      Highlightable("Gone", "") +
      Highlightable("Last Crate", std::string(kBody) + R"({"type": "TouchMovableObject"},)"));
  ASSERT_EQ(Session::Instance()->Level()->VisualObjects().size(), 3u);
  // The level's list still holds an entry for the destroyed object, now empty and lying between
  // the two crates. The walk ends there, so the last crate stays plain although the hand could
  // move it.
  engine::DestroyImmediate(world.Find("Gone"));
  Controller().SelectAbility(Info("hand"));
  EXPECT_TRUE(Highlighted("First Crate"));
  EXPECT_FALSE(Highlighted("Last Crate"));
  EXPECT_TRUE(Visual("Last Crate").canShake) << "never reached";
}

TEST_F(HighlightTest, WithoutASessionLevelNothingIsHighlightedAndTheSessionSaysWhy) {
  StartHighlightLevel();
  // Cleared only after the start, so the level and its objects exist and the missing reference is
  // the sole reason for no highlight.
  Session::Instance()->sessionLevel = nullptr;
  Controller().SelectAbility(Info("hand"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no SessionLevel set"));
  EXPECT_FALSE(Highlighted("Crate"));
  EXPECT_EQ(Controller().CurrentAbility(), &AbilityAt(0)) << "the selection itself still happens";
}

TEST_F(HighlightTest, TheLevelCollectsActiveObjectsAtTheStartAndAgainOnGameSetup) {
  StartHighlightLevel(
      Highlightable("Crate", std::string(kBody) + R"({"type": "TouchMovableObject"},)") +
      Highlightable("Hidden", "", false));
  const auto& collected = Session::Instance()->Level()->VisualObjects();
  ASSERT_EQ(collected.size(), 1u) << "inactive objects are left out";
  EXPECT_EQ(collected[0]->gameObject().name(), "Crate");

  engine::GameObject* hidden = nullptr;
  // Passing true includes inactive objects, without which the hidden one would not be found.
  for (ChangingVisualObject* visual : world.FindObjectsOfType<ChangingVisualObject>(true))
    if (visual->gameObject().name() == "Hidden") hidden = &visual->gameObject();
  ASSERT_NE(hidden, nullptr);
  hidden->SetActive(true);
  // The list is gathered anew here, and now that the object is active the count goes from 1 to 2.
  Session::Instance()->GameSetup();
  EXPECT_EQ(Session::Instance()->Level()->VisualObjects().size(), 2u);
}

}  // namespace
}  // namespace flockguard::test

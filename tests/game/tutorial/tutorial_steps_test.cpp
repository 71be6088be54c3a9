// The tutorial steps that wait for the hand, an ability or the blade, and the switch of object
// groups, each alone and chained as a scene chains them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/math/plane.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/abilities/touch_movable_object.h"
#include "game/slicing/sliceable.h"
#include "game/slicing/slicer.h"
#include "game/tutorial/tutorial_action_move.h"
#include "game/tutorial/tutorial_active_state_action.h"
#include "game/tutorial/tutorial_interact_action.h"
#include "game/tutorial/tutorial_slice_action.h"
#include "game/units/interactable.h"
#include "game/units/scalable.h"
#include "raised_count.h"
#include "tests/support/game/ability_kinds_fixture.h"
#include "tests/support/game/slice_geometry.h"

namespace flockguard::test {
namespace {

class TutorialStepTest : public AbilityKindsTest {
 protected:
  template <typename Kind>
  Kind& MakeStep(const char* name) {
    return world.CreateGameObject(name).AddComponent<Kind>();
  }

  // The tests call OnDown and OnUp on the returned component themselves, so no screen touch takes
  // part.
  TouchMovableObject& MovableCrate() {
    return Crate("Crate", {0, 0.25f, 0}, true).gameObject().AddComponent<TouchMovableObject>();
  }
};

TEST_F(TutorialStepTest, TheMoveStepReportsTheFirstTakeAndDropOnly) {
  TouchMovableObject& crate = MovableCrate();
  auto& step = MakeStep<TutorialActionMove>("Carry Step");
  step.movableObject = &crate;
  // Each RaisedCount counts how often its event is raised from here on; it is made before the
  // first frame so that no report can be missed.
  const RaisedCount takes(step.onTake), drops(step.onDrop);
  // The move step begins listening by itself in this frame. No test code has to call StartActions
  // the first time.
  Step();

  crate.OnDown();
  EXPECT_EQ(takes(), 1);
  EXPECT_EQ(drops(), 0);
  crate.OnUp();
  EXPECT_EQ(drops(), 1);

  crate.OnDown();
  crate.OnUp();
  EXPECT_EQ(takes(), 1) << "a second take after the report is not the step's";
  EXPECT_EQ(drops(), 1) << "a second drop after the report is not the step's";
}

TEST_F(TutorialStepTest, TheMoveStepStartedAgainListensOnceMore) {
  TouchMovableObject& crate = MovableCrate();
  auto& step = MakeStep<TutorialActionMove>("Carry Step");
  step.movableObject = &crate;
  const RaisedCount takes(step.onTake), drops(step.onDrop);
  Step();
  // A start while the step is already listening must not add a second listener, or the single take
  // below would be counted twice.
  step.StartActions();  // started twice before anything happened: still one report per event
  crate.OnDown();
  crate.OnUp();
  ASSERT_EQ(takes(), 1);
  ASSERT_EQ(drops(), 1);

  // Both reports have been made and the step has stopped listening, so this start arms it for one
  // more take and one more drop.
  step.StartActions();
  crate.OnDown();
  crate.OnUp();
  // The extra release finds the step no longer listening for drops, so the count stays at 2
  // instead of reaching 3.
  crate.OnUp();
  EXPECT_EQ(takes(), 2);
  EXPECT_EQ(drops(), 2);
}

TEST_F(TutorialStepTest, TheInteractStepReportsOnlyTheFirstScaling) {
  engine::GameObject& box = Crate("Box", {2, 0.25f, 0}, false).gameObject();
  auto& scalable = box.AddComponent<Scalable>();
  auto& step = MakeStep<TutorialInteractAction>("Grow Step");
  step.interactObj = &scalable;
  const RaisedCount interactions(step.onInteract);

  // The scaling happens before the first frame, when the step has not started, and it is not made
  // up for later.
  scalable.ChangeScale(0.2f);
  EXPECT_EQ(interactions(), 0) << "the step listens only once it has started";
  Step();
  step.StartActions();  // started again before anything happened: still one report
  // Only this call is reported. The shrinking and the plain Interact after it come when the step
  // has already stopped listening.
  scalable.ChangeScale(0.2f);
  scalable.ChangeScale(-0.1f);
  scalable.Interact();
  EXPECT_EQ(interactions(), 1);
}

TEST_F(TutorialStepTest, AStepWithoutItsObjectSaysSoWhenItStarts) {
  // Both steps are made without their object. Adding them does not fail; the error comes in the
  // next frame and quotes the name of the object that holds the step, so a designer can find it in
  // the scene.
  MakeStep<TutorialActionMove>("Lost Carry Step");
  MakeStep<TutorialInteractAction>("Lost Grow Step");
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Lost Carry Step': no movableObject set"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Lost Grow Step': no interactObj set"));
}

// Unlike the move and interact steps, this one does not start by itself, and it goes on listening
// after its first report.
TEST_F(TutorialStepTest, TheSliceStepReportsEveryCutOnceItWasStarted) {
  engine::GameObject& trunk = world.CreateGameObject("Trunk");
  // This test goes through the real Slicer, so the trunk gets a mesh and a renderer. The plane
  // lies level through the origin, the middle of the cube.
  trunk.AddComponent<engine::MeshFilter>().set_sharedMesh(UnitCube());
  trunk.AddComponent<engine::MeshRenderer>();
  auto& sliceable = trunk.AddComponent<Sliceable>();
  auto& step = MakeStep<TutorialSliceAction>("Cut Step");
  step.sliceable = &sliceable;
  const RaisedCount cuts(step.onSlice);
  const engine::Plane middle(engine::vec3::up, engine::vec3::zero);
  Step();

  Slicer::Slice(middle, trunk);
  EXPECT_EQ(cuts(), 0) << "it waits for the designer's start";
  step.StartActions();
  // A repeated start must leave one listener: the next cut raises the count to 1, not 2.
  step.StartActions();
  Slicer::Slice(middle, trunk);
  EXPECT_EQ(cuts(), 1);
  Slicer::Slice(middle, trunk);
  EXPECT_EQ(cuts(), 2);
}

// A tutorial corner as designers write one: dropping the crate switches on the next hint and
// off the current one; callbacks wired beside the switch hide an arrow and start the cut step.
constexpr const char* kCarryLesson = R"({"template": "Carry Lesson", "objects": [
  {"id": "lesson", "name": "Carry Lesson"},
  {"id": "crate", "name": "Crate", "parent": "lesson", "components": [
    {"type": "Rigidbody"}, {"type": "BoxCollider"}, {"type": "TouchMovableObject"}]},
  {"id": "carry", "name": "Carry Step", "parent": "lesson", "components": [
    {"type": "TutorialActionMove", "fields": {"movableObject": {"$ref": "crate"},
      "onDrop": [{"target": {"$ref": "switch"}, "method": "OnTurnOnObjects"}]}}]},
  {"id": "switch", "name": "Hint Switch", "parent": "lesson", "components": [
    {"type": "TutorialActiveStateAction", "fields": {
      "turnOnObjects": [{"$ref": "next"}, {"$ref": "nextLabel"}],
      "turnOffObjects": [{"$ref": "current"}],
      "onTurnOn": [{"target": {"$ref": "arrow"}, "method": "SetActive", "argument": false},
                   {"target": {"$ref": "cut"}, "method": "StartActions"}]}}]},
  {"id": "trunk", "name": "Trunk", "parent": "lesson", "components": [{"type": "Sliceable"}]},
  {"id": "cut", "name": "Cut Step", "parent": "lesson", "components": [
    {"type": "TutorialSliceAction", "fields": {"sliceable": {"$ref": "trunk"}}}]},
  {"id": "current", "name": "Current Hint", "parent": "lesson"},
  {"id": "next", "name": "Next Hint", "parent": "lesson", "active": false},
  {"id": "nextLabel", "name": "Next Label", "parent": "lesson", "active": false},
  {"id": "arrow", "name": "Arrow", "parent": "lesson"}]})";

// The whole chain runs inside one OnUp call: the crate's drop raises the carry step's onDrop,
// which calls OnTurnOnObjects on the switch. That shows the two next hints and raises onTurnOn,
// which hides the arrow and starts the cut step. No frame is stepped between the drop and the
// checks.
TEST_F(TutorialStepTest, ADropChainedToTheSwitchShowsTheNextHintAndWiredCallsRunToo) {
  const engine::Template lesson("Carry Lesson", engine::Json::parse(kCarryLesson));
  engine::GameObject* made = engine::Instantiate(lesson);
  ASSERT_NE(made, nullptr);
  // The helper returns a reference, so a missing name has to throw; a null pointer could not be
  // handed back. It looks names up from the root of the lesson made above.
  const auto part = [made](const char* name) -> engine::GameObject& {
    engine::Transform* found = made->transform().Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("the lesson has no ") + name);
    return found->gameObject();
  };
  auto* crate = part("Crate").GetComponent<TouchMovableObject>();
  // The components are fetched from the made copy, because the template holds only their
  // description and the events belong to the instances.
  auto* hints = part("Hint Switch").GetComponent<TutorialActiveStateAction>();
  auto* trunk = part("Trunk").GetComponent<Sliceable>();
  const RaisedCount turnedOff(hints->onTurnOff);
  const RaisedCount cuts(part("Cut Step").GetComponent<TutorialSliceAction>()->onSlice);
  // This frame starts the carry step, which must be listening before the crate is taken.
  Step();
  // The event is raised by hand because this trunk has no mesh to cut. The count stays 0, which
  // shows that the cut step is not yet listening and that the later 1 is due to the wiring.
  trunk->onSlice.Invoke();
  ASSERT_EQ(cuts(), 0);

  crate->OnDown();
  EXPECT_FALSE(part("Next Hint").activeSelf()) << "taking is not yet dropping";
  crate->OnUp();
  EXPECT_TRUE(part("Next Hint").activeSelf());
  EXPECT_TRUE(part("Next Label").activeSelf());
  EXPECT_FALSE(part("Arrow").activeSelf()) << "the wired callback runs with the switch";
  EXPECT_TRUE(part("Current Hint").activeSelf()) << "turning on leaves the other group";
  trunk->onSlice.Invoke();
  EXPECT_EQ(cuts(), 1) << "the cut step was started by its wiring";

  // The two groups are switched independently: this call hides only the current hint and raises
  // only onTurnOff, while the next hint stays as the drop left it.
  hints->OnTurnOffObjects();
  EXPECT_FALSE(part("Current Hint").activeSelf());
  EXPECT_TRUE(part("Next Hint").activeSelf());
  EXPECT_EQ(turnedOff(), 1);
}

TEST_F(TutorialStepTest, TheSwitchSkipsAGoneObjectAndStillSwitchesTheRest) {
  auto& hints = MakeStep<TutorialActiveStateAction>("Hint Switch");
  engine::GameObject& gone = world.CreateGameObject("Gone Hint");
  engine::GameObject& kept = world.CreateGameObject("Kept Hint");
  // The object to be destroyed comes first in the list, so the kept one can only be hidden if the
  // loop goes on past the gone entry.
  hints.turnOffObjects = {&gone, &kept};
  world.DestroyImmediate(&gone);
  hints.OnTurnOffObjects();
  EXPECT_FALSE(kept.activeSelf());
  // The warning gives the list and the index, since a destroyed object has no name left to report.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "turnOffObjects[0] is gone"));
}

}  // namespace
}  // namespace flockguard::test

// Chains as designers write them: every action and trigger read from a template, wired by
// reference, and what firing them does to the scene.
#include <gtest/gtest.h>

#include <string>

#include "action_probe.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/actions/random_position_action.h"
#include "game/actions/send_callback_list_action.h"
#include "game/actions/spawn_template_action.h"
#include "game/triggers/trigger_group.h"
#include "tests/support/engine/math_assertions.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

// One object per kind, each with every field it has set; "Board" fires them through a group.
constexpr const char* kEveryKind = R"({"template": "Board", "objects": [
  {"id": "board", "name": "Board", "transform": {"position": [5, 0, 0], "rotation": [0, 90, 0]},
   "components": [
    {"type": "TriggerGroup", "id": "group"},
    {"type": "StartMonoTrigger", "fields": {"Action": {"$ref": "series"}}},
    {"type": "SeriesAction", "id": "series", "fields": {"_actions": [
        {"$ref": "spawn"}, {"$ref": "keep"}, {"$ref": "hide"}, {"$ref": "drop"}, {"$ref": "move"},
        {"$ref": "wait"}, {"$ref": "cool"}, {"$ref": "once"}, {"$ref": "toggle"},
        {"$ref": "chance"}, {"$ref": "sample"}, {"$ref": "split"}, {"$ref": "debug"},
        {"$ref": "callbacks"}, {"$ref": "pause"}, {"$ref": "queue"}]}},
    {"type": "SpawnTemplateAction", "id": "spawn", "fields": {
        "_template": {"$asset": "spark.json"}, "IsTemporary": true, "TemporaryLifespan": 0.5}},
    {"type": "SpawnTemplateAction", "id": "keep", "fields": {
        "_template": {"$asset": "spark.json"}, "_attachToSelf": true}},
    {"type": "SetActiveAction", "id": "hide", "fields": {"_sceneObject": {"$ref": "lamp"},
        "_value": false}},
    {"type": "DestroyObjectsAction", "id": "drop", "fields": {"_sceneObjects": [{"$ref": "crate"}]}},
    {"type": "RandomPositionAction", "id": "move", "fields": {"_target": {"$ref": "lamp"},
        "_positionMin": [1, 2, 3], "_positionMax": [1, 4, 3]}},
    {"type": "DelayedAction", "id": "wait", "fields": {"_delay": 0.25, "_action": {"$ref": "probe"}}},
    {"type": "CooldownAction", "id": "cool", "fields": {"Delay": 3, "_action": {"$ref": "probe"}}},
    {"type": "OnceAction", "id": "once", "fields": {"_action": {"$ref": "probe"}}},
    {"type": "ToggleAction", "id": "toggle", "fields": {"_enabledAction": {"$ref": "probe"},
        "_disabledAction": {"$ref": "probe"}}},
    {"type": "RandomChanceAction", "id": "chance", "fields": {"PercentageChance": 100,
        "_action": {"$ref": "probe"}}},
    {"type": "RandomSampleAction", "id": "sample", "fields": {"_actions": [{"$ref": "probe"}]}},
    {"type": "ShiftSplitterAction", "id": "split", "fields": {"_shiftAction": {"$ref": "probe"},
        "_standardAction": {"$ref": "probe"}}},
    {"type": "DebugAction", "id": "debug"},
    {"type": "SendCallbackListAction", "id": "callbacks", "fields": {"_onFire": [
        {"target": {"$ref": "probe"}, "method": "Fire"}]}},
    {"type": "HitPauseAction", "id": "pause", "fields": {"_framesToPause": 2}},
    {"type": "QueueAnimationAction", "id": "queue", "fields": {"_animationName": "Wave"}},
    {"type": "ActionProbe", "id": "probe"}]},
  {"id": "lamp", "name": "Lamp", "parent": "board", "components": [
    {"type": "ButtonMonoTrigger", "fields": {"_buttonName": "Jump", "_mode": "Hold"}},
    {"type": "UpdateMonoTrigger"}]},
  {"id": "crate", "name": "Crate", "parent": "board", "components": [
    {"type": "BoxCollider"},
    {"type": "ColliderTriggerStayTrigger", "fields": {"_conditions": [
        {"$type": "NotFirstTimeCondition", "_condition":
            {"$type": "ColliderTagCondition", "_targetTag": "Player"}}]}},
    {"type": "CollisionExitTrigger"},
    {"type": "BoxTrigger", "fields": {"_size": [2, 2, 2]}}]}]})";

// The constructor writes the template that both spawn actions in kEveryKind name as their asset,
// so the file exists before a test body calls Make. Its one object has no transform entry, and the
// test below expects the attached copy to stand exactly where its parent does.
class ActionContentTest : public ToolkitContentTest {
 protected:
  ActionContentTest() {
    Write("spark.json", R"({"template": "Spark", "objects": [{"id": "spark", "name": "Spark"}]})");
  }

  // Compares the names of the objects that own the transforms. Both spawned copies are called
  // "Spark(Clone)", so the count tells how many are left but not which.
  int Sparks() const {
    int count = 0;
    for (const auto* transform : world.FindObjectsOfType<engine::Transform>())
      count += transform->gameObject().name() == "Spark(Clone)" ? 1 : 0;
    return count;
  }
};

// The first half checks the state after a single frame, the second what needed time. The wrapping
// actions share one probe, so one count covers them all.
TEST_F(ActionContentTest, AChainReadFromContentActsOnTheScene) {
  engine::GameObject& board = Make(kEveryKind);
  engine::GameObject& lamp = board.transform().Find("Lamp")->gameObject();
  // A Ref rather than a plain reference, because the series destroys the crate: the Ref then tests
  // false, where a reference would dangle.
  engine::Ref<engine::GameObject> crate = &board.transform().Find("Crate")->gameObject();
  auto& probe = *board.GetComponent<ActionProbe>();
  Step();  // the start trigger fires the series

  EXPECT_FALSE(lamp.activeSelf());
  // The action's range is met in the lamp's local space, while its parent stands at (5, 0, 0) and
  // is turned by 90 degrees. In x and z the minimum equals the maximum, so only y is really drawn,
  // between 2 and 4. The lamp is already inactive when it is moved, since "hide" comes before
  // "move" in the list.
  const engine::Vector3 moved = lamp.transform().localPosition();
  EXPECT_EQ(moved.x, 1);
  EXPECT_GE(moved.y, 2);
  EXPECT_LE(moved.y, 4);
  EXPECT_EQ(moved.z, 3);
  // One temporary copy, whose 0.5 of life has not run out after one frame, and one attached copy.
  EXPECT_EQ(Sparks(), 2);
  // Cooldown, once, toggle, chance, sample, split and the callback list; the delayed one comes
  // later.
  EXPECT_EQ(probe.firedAt.size(), 7u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Action is firing on Board(Clone)"));
  // This action stands last in the series, so its warning also shows that none of the fifteen
  // before it stopped the chain.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "QueueAnimationAction on 'Board(Clone)'"));

  // Long enough for the delay of 0.25, the lifespan of 0.5 and the pause of two frames to run out.
  Step(60);
  EXPECT_FALSE(crate) << "destroyed at the end of its frame";
  EXPECT_EQ(probe.firedAt.size(), 8u) << "the delayed fire";
  EXPECT_EQ(Sparks(), 1) << "the temporary copy is gone, the attached one stays";
  // Only "keep" sets _attachToSelf, so a spark found under the board has to be that one.
  engine::Transform* kept = board.transform().Find("Spark(Clone)");
  ASSERT_NE(kept, nullptr) << "the attached copy is the board's child";
  EXPECT_TRUE(engine::testing_support::Near(kept->position(), engine::Vector3(5, 0, 0), 1e-5f));
  // The time scale is read from a static function, not from the board, so a pause that did not end
  // would slow everything that follows.
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the pause is over";

  auto& group = *board.GetComponent<TriggerGroup>();
  // Gathers the triggers anew. The crate's went with it, and the lamp's two are found although the
  // lamp has been inactive since the first frame.
  group.Reset();
  EXPECT_EQ(group.triggers.size(), 3u) << "the start trigger and the lamp's two";
}

}  // namespace
}  // namespace flockguard::test

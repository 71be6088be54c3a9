// The stick read through real touches: input scripts feed the world's input, the event system
// hands the presses and drags to the stick.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

// On the 1080 x 1920 reference screen one canvas unit is one pixel. The base is 400 x 400 with
// its centre at screen (540, 360): the rim lies 200 pixels from the centre.
class JoystickTest : public test::WorldTest {
 protected:
  JoystickTest() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& base = GameObject::Create("Stick");
    base.transform().SetParent(&canvas.transform(), false);
    auto& baseRect = base.AddComponent<RectTransform>();
    baseRect.sizeDelta = {400, 400};
    baseRect.anchoredPosition = {0, -600};
    base.AddComponent<Image>();
    GameObject& knob = GameObject::Create("Knob");
    knob.transform().SetParent(&base.transform(), false);
    handle = &knob.AddComponent<RectTransform>();
    handle->sizeDelta = {100, 100};
    stick = &base.AddComponent<Joystick>();
    stick->knob = handle;
  }

  void Play(const std::string& steps) {
    InputScript::LoadResult loaded =
        InputScript::Parse(R"({"steps": [)" + steps + "]}", "stick.json");
    ASSERT_TRUE(loaded.script) << loaded.errors.front();
    player.emplace(world, std::move(*loaded.script));
  }

  static std::string Touch(int frame, const char* phase, Vector2 at, int finger = 0) {
    return R"({"frame": )" + std::to_string(frame) + R"(, "touch": ")" + phase +
           R"(", "finger": )" + std::to_string(finger) + R"(, "at": {"screen": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + "]}}";
  }

  Input input{world};
  EventSystem events{world};
  std::optional<InputScriptPlayer> player;
  Joystick* stick = nullptr;
  RectTransform* handle = nullptr;
};

struct SteerCase {
  const char* name;
  Vector2 finger;    // where the finger moves after pressing the centre
  Vector2 expected;  // the reading while it rests there
};

TEST_F(JoystickTest, ADragFromTheCentreReadsTheDirectionAndRecentresOnRelease) {
  const SteerCase cases[] = {
      {"half way right", {640, 360}, {0.5f, 0}},
      {"on the rim, left", {340, 360}, {-1, 0}},
      // (120, 160) pixels is 200 long: the rim, on a 3-4-5 slant.
      {"slanted to the rim", {660, 520}, {0.6f, 0.8f}},
      // (0, 400) pixels is twice the radius, past the base: the length stays 1.
      {"beyond the rim, up", {540, 760}, {0, 1}},
      {"beyond the rim, slanted", {780, 40}, {0.6f, -0.8f}},
  };
  int frame = 1;
  std::string steps;
  for (const SteerCase& c : cases) {
    if (!steps.empty()) steps += ",";
    steps += Touch(frame, "down", {540, 360}) + "," + Touch(frame + 1, "move", c.finger) + "," +
             Touch(frame + 3, "up", c.finger);
    frame += 5;
  }
  Play(steps);
  Step(1);
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Step(2);  // pressed at the centre, then moved
    ASSERT_TRUE(stick->IsHeld());
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-5f);
    // The handle shows the reading: the rim is 200 units out.
    EXPECT_NEAR(handle->anchoredPosition.x, c.expected.x * 200, 1e-3f);
    EXPECT_NEAR(handle->anchoredPosition.y, c.expected.y * 200, 1e-3f);
    Step(3);  // released
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_EQ(handle->anchoredPosition, Vector2(0));
  }
}

TEST_F(JoystickTest, AScriptedDragSteersWhileItLastsAndLeavesTheStickCentred) {
  Play(R"({"frame": 1, "drag": {"from": {"screen": [540, 360]}, "to": {"screen": [540, 960]},
           "frames": 10}})");
  float longest = 0;
  for (int i = 0; i < 16; ++i) {
    Step();
    longest = std::max(longest, stick->Vertical());
    EXPECT_LE(Magnitude(stick->Direction()), 1.0f + 1e-6f);
  }
  EXPECT_FLOAT_EQ(longest, 1);
  EXPECT_EQ(stick->Direction(), Vector2(0));
}

TEST_F(JoystickTest, OnlyTheFingerThatPressedTheBaseSteers) {
  // Finger 0 holds the stick half way right; finger 1 presses the base too and moves left.
  Play(Touch(1, "down", {640, 360}, 0) + "," + Touch(2, "down", {540, 360}, 1) + "," +
       Touch(3, "move", {340, 360}, 1) + "," + Touch(5, "up", {340, 360}, 1) + "," +
       Touch(7, "up", {640, 360}, 0));
  Step(5);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f) << "the second finger is ignored";
  Step(2);
  EXPECT_TRUE(stick->IsHeld()) << "the second finger's release leaves the first one's hold";
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
  Step(2);
  EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, APressBesideTheBaseDoesNothing) {
  Play(Touch(1, "down", {900, 360}) + "," + Touch(2, "move", {540, 360}) + "," +
       Touch(3, "move", {740, 360}));
  Step(5);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->Direction(), Vector2(0));
}

TEST_F(JoystickTest, TheDeadZoneAndTheRangeShapeTheReading) {
  struct Case {
    const char* name;
    float deadZone, handleRange;
    Vector2 finger;
    float expectedX;
  } const cases[] = {
      {"inside the dead zone", 0.2f, 1, {570, 360}, 0},         // 30 / 200 = 0.15
      {"just past the dead zone", 0.2f, 1, {590, 360}, 0.25f},  // 50 / 200
      {"a half range halves the rim", 0, 0.5f, {640, 360}, 1},  // 100 / 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stick->deadZone = c.deadZone;
    stick->handleRange = c.handleRange;
    Play(Touch(1, "down", {540, 360}) + "," + Touch(2, "move", c.finger) + "," +
         Touch(4, "up", c.finger));
    Step(3);
    EXPECT_NEAR(stick->Horizontal(), c.expectedX, 1e-5f);
    Step(3);
  }
}

TEST_F(JoystickTest, GoingInactiveWhileHeldRecentres) {
  Play(Touch(1, "down", {540, 360}) + "," + Touch(2, "move", {740, 360}));
  Step(3);
  ASSERT_FLOAT_EQ(stick->Horizontal(), 1);
  stick->gameObject().SetActive(false);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->Direction(), Vector2(0));
  EXPECT_EQ(handle->anchoredPosition, Vector2(0));
}

}  // namespace
}  // namespace engine

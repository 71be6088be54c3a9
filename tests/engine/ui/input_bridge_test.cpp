// The interface takes the world's input: pointers reach it each frame, scripted clicks find
// elements by name, and the world below asks it whether a pointer is over it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/input/input_script_player.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

// One button at the screen's centre is enough: at one unit per pixel it covers x 390 to 690 and y
// 885 to 1035. A test then needs only a script and a number of frames.
class InputBridgeTest : public test::WorldTest {
 protected:
  InputBridgeTest() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    // 300 x 150 reference units at the centre of the 1080 x 1920 screen.
    GameObject& play = GameObject::Create("Play");
    play.transform().SetParent(&canvas.transform(), false);
    auto& rect = play.AddComponent<RectTransform>();
    rect.sizeDelta = {300, 150};
    play.AddComponent<Image>();
    // Sampled inside the callback, because after the steps the scripted finger is already lifted
    // and the answer for the click's own frame would be lost.
    play.AddComponent<Button>().onClick.AddListener([this](const Argument&) {
      ++clicks;
      overWhenClicked = Input::IsPointerOverInterface(0);
    });
  }

  void Play(const char* script) {
    InputScript::LoadResult loaded = InputScript::Parse(script, "bridge.json");
    ASSERT_TRUE(loaded.script) << loaded.errors.front();
    // Replaces any earlier player. The parsed script is moved out, so loaded must not be used for
    // it afterwards.
    player.emplace(world, std::move(*loaded.script));
  }

  // Built in this order once the base class has made the world, and destroyed in reverse, so a
  // player goes before the input and the event system.
  Input input{world};
  EventSystem events{world};
  std::optional<InputScriptPlayer> player;
  int clicks = 0;
  bool overWhenClicked = false;
};

TEST_F(InputBridgeTest, AScriptedClickByNamePressesTheButtonOnce) {
  Play(R"({"steps": [{"frame": 1, "click": "Play"}]})");
  Step(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(overWhenClicked) << "the finger is over the interface in the frame of the click";
}

TEST_F(InputBridgeTest, ATouchOnEmptyScreenIsNotOverTheInterface) {
  Play(R"({"steps": [{"frame": 1, "touch": "down", "at": {"screen": [100, 100]}},
                     {"frame": 2, "touch": "up"}]})");
  bool everOver = false;
  // Asks after every frame, since the touch ends at frame 2 and a single check at the end could
  // miss it.
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    everOver = everOver || Input::IsPointerOverInterface(0);
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(everOver);
}

TEST_F(InputBridgeTest, ATouchOnTheButtonIsOverTheInterfaceWhileHeld) {
  Play(R"({"steps": [{"frame": 1, "touch": "down", "at": {"viewport": [0.5, 0.5]}},
                     {"frame": 4, "touch": "up"}]})");
  // Stops short of the release at frame 4; the second run of three frames passes it.
  Step(3);
  EXPECT_TRUE(Input::IsPointerOverInterface(0));
  EXPECT_EQ(clicks, 0) << "no click before the release";
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputBridgeTest, ClickingAMissingElementIsReportedByName) {
  Play(R"({"steps": [{"frame": 0, "click": "Nowhere"}]})");
  Step(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

}  // namespace
}  // namespace engine

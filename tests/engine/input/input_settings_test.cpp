/*
 * Checks how virtual buttons and axes are read from JSON and how they then answer from keys and
 * the mouse. Read() turns a text into InputSettings, SetSettings hands them to the fixture's
 * Input, and posted events take effect at the next Step, after which the static queries are
 * compared.
 */
#include <string>
#include <vector>

#include <filesystem>

#include "engine/assets/asset_database.h"
#include "engine/input/input_settings.h"
#include "engine/reflect/read_context.h"
#include "input_fixture.h"

namespace engine::test {
namespace {

// The file name given to the context is there for the messages; the text itself comes from the
// caller, who must pass well-formed JSON because the parsed value is used unchecked. The errors
// are copied out since the context ends with this call, and null means the caller does not want
// them.
std::optional<InputSettings> Read(std::string_view text, std::vector<std::string>* errors) {
  ReadContext context("settings/input.json");
  std::optional<InputSettings> settings =
      ReadInputSettings(*ParseJson(text, "test").value, context);
  if (errors) *errors = context.errors();
  return settings;
}

constexpr std::string_view kSettings = R"({
  "buttons": [ { "name": "Fire 1", "keys": ["left ctrl"], "mouseButtons": [0] } ],
  "axes": [ { "name": "Horizontal", "negative": ["left", "a"], "positive": ["right", "d"] },
            { "name": "Mouse X", "mouse": "x", "sensitivity": 0.5 } ] })";

TEST_F(InputTest, VirtualButtonsFollowAnyOfTheirControls) {
  input.SetSettings(*Read(kSettings, nullptr));
  Mouse(InputEventKind::MouseDown, {0, 0});
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire 1"));
  Press("left ctrl");
  Step();
  // The button was already held by the mouse, so GetButtonDown follows the single controls and not
  // the change from up to held. GetButtonUp below is different: it waits until the last control is
  // let go.
  EXPECT_TRUE(Input::GetButtonDown("Fire 1")) << "a second control pressing is a press";
  Mouse(InputEventKind::MouseUp, {0, 0});
  Step();
  EXPECT_TRUE(Input::GetButton("Fire 1"));
  EXPECT_FALSE(Input::GetButtonUp("Fire 1")) << "left ctrl still holds it";
  Release("left ctrl");
  Step();
  EXPECT_FALSE(Input::GetButton("Fire 1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire 1"));
}

TEST_F(InputTest, AxesAddTheirKeysAndTheMouse) {
  input.SetSettings(*Read(kSettings, nullptr));
  Press("d");
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  Press("left");
  Step();
  // The right side gives 1 and the left side -1, so holding both cancels out.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  Release("d");
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  Mouse(InputEventKind::MouseMove, {10, 0});
  Step();
  // The mouse went 10 pixels to the right, times the sensitivity of 0.5. The value is the movement
  // of one frame, so the next Step without an event brings it back to 0.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 5.0f);
  Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no virtual axis named 'Vertical'"));
}

TEST(InputSettingsFile, ProblemsNameTheFileAndPath) {
  struct Case {
    std::string text;
    std::string error;
  };
  // One bad entry makes the whole read fail, even beside a good one: in the first case "space" is
  // fine and the path points at index 1. A repeated name is reported at its second use.
  const std::vector<Case> cases = {
      {R"({"buttons": [{"name": "Jump", "keys": ["space", "spacebar"]}]})",
       "settings/input.json: /buttons/0/keys/1: 'spacebar' is not a key name"},
      {R"({"buttons": [{"name": "Jump", "mouseButtons": [4]}]})",
       "settings/input.json: /buttons/0/mouseButtons/0: mouse button 4 does not exist"},
      {R"({"axes": [{"name": "H"}, {"name": "H"}]})",
       "settings/input.json: /axes/1/name: 'H' is named twice"},
      {R"({"axes": [{"name": "H", "mouse": "z"}]})",
       "settings/input.json: /axes/0/mouse: 'z' is not a mouse axis"},
      {R"({"buttons": [{"keys": ["a"]}]})",
       "settings/input.json: /buttons/0/name: a name is required"},
      {R"({"buttons": [{"name": "A", "key": ["a"]}]})", "settings/input.json: /buttons/0/key"},
      {R"([1])", "settings/input.json: /: expected an object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Read(c.text, &errors)) << c.text;
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors.front().rfind(c.error, 0), 0u) << errors.front();
  }
}

TEST_F(InputTest, TheShippedSettingsLoad) {
  // Reads the real content folder of the source tree, so this test also fails if "Fire 1" loses
  // its left ctrl key there.
  AssetDatabase assets(std::filesystem::path(FG_SOURCE_DIR) / "content");
  std::optional<InputSettings> settings = LoadInputSettings(assets);
  ASSERT_TRUE(settings);
  input.SetSettings(*settings);
  Press("left ctrl");
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire 1"));
  EXPECT_FALSE(LoadInputSettings(assets, "settings/missing.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings/missing.json: cannot open the file"));
}

}  // namespace
}  // namespace engine::test

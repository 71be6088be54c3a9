// The falling counter's floating texts: what they say, where they appear, how long they live.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/views/falling_counter.h"
#include "game/views/falling_text.h"
#include "views_fixture.h"

namespace flockguard::test {
namespace {

// Tests here build a scene from JSON, call UpdateValue on the counter and then look up the
// FallingText objects in the world. The counter is judged by what it spawned, not by its own
// state.
class FallingCounterTest : public ViewsTest {
 protected:
  FallingCounterTest() {
    // The default state is "Idle", so a text found in "text_fade" was told to play it and did not
    // just start there.
    Write("anim/fade.json", R"({"$type": "AnimatorController", "layers": [{"name": "Base Layer",
        "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "text_fade"}]}]})");
    // Both references name the root object, since the Text and the Animator sit beside the
    // FallingText on it. The file names the controller written above.
    Write("templates/falling_text.json", R"({"template": "Falling Text", "objects": [
        {"id": "root", "name": "Falling Text", "components": [
          {"type": "Text"}, {"type": "Animator", "fields": {"controller": {"$asset": "anim/fade.json"}}},
          {"type": "FallingText", "fields": {"_text": {"$ref": "root"},
              "_animator": {"$ref": "root"}}}]}]})");
  }

  // A counter spawning at "Point" (at 10, 0, 0) under "Canvas", with `fields` added and `ranges`
  // as its spawn ranges when given.
  FallingCounter& MakeCounter(const std::string& fields = "", const std::string& ranges = "") {
    // The optional parts bring their own leading comma, so leaving them out keeps the JSON valid.
    // `ranges` goes inside "_spawn", before the lone "}" that closes it; `fields` goes after it,
    // beside "_spawn".
    canvas = &Build(R"([{"id": "canvas", "name": "Canvas"},
      {"id": "point", "name": "Point", "parent": "canvas", "transform": {"position": [10, 0, 0]}},
      {"id": "counter", "name": "Counter", "parent": "canvas", "components": [
        {"type": "FallingCounter", "fields": {
          "_spawn": {"textTemplate": {"$asset": "templates/falling_text.json"},
                     "spawnPoint": {"$ref": "point"})" +
                    (ranges.empty() ? "" : R"(, "ranges": )" + ranges) + "}" +
                    (fields.empty() ? "" : ", " + fields) + "}}]}]");
    return Get<FallingCounter>(*canvas, "Counter");
  }

  // Callers should not count on the order of the result; the test with two texts sorts what it
  // reads.
  std::vector<FallingText*> Texts() const { return world.FindObjectsOfType<FallingText>(); }

  // Set by MakeCounter and null until then.
  engine::GameObject* canvas = nullptr;
};

TEST_F(FallingCounterTest, EachValueFloatsUpAsItsOwnTextNearThePointAndIsGoneAfterTheDuration) {
  FallingCounter& counter = MakeCounter(
      R"("Prefix": "+", "Postfix": " coins", "_duration": 0.5, "_optional": {"color": [1, 0.5, 0, 1]})");
  // No frame passes between the two calls, so both texts have to exist side by side; the second
  // must not replace the first.
  counter.UpdateValue(5);
  counter.UpdateValue(12);
  ASSERT_EQ(Texts().size(), 2u);
  std::vector<std::string> said;
  for (FallingText* made : Texts()) {
    const auto& text = *made->gameObject().GetComponent<engine::Text>();
    said.push_back(text.text);
    EXPECT_EQ(text.color, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(made->transform().parent(), canvas->transform().Find("Point"));
    // The default ranges: x and z within 1.5 of the point, y up to 0.5 above it.
    const engine::Vector3 offset = made->transform().position() - engine::Vector3(10, 0, 0);
    // Only bounds are checked, because the default ranges leave the exact offset open. The next
    // test pins it down with equal minimum and maximum.
    EXPECT_LE(std::abs(offset.x), 1.5f);
    EXPECT_GE(offset.y, 0.f);
    EXPECT_LE(offset.y, 0.5f);
    EXPECT_LE(std::abs(offset.z), 1.5f);
  }
  // The order is by character, so "+12 coins" comes before "+5 coins" because '1' sorts before
  // '5'.
  std::sort(said.begin(), said.end());
  EXPECT_EQ(said, (std::vector<std::string>{"+12 coins", "+5 coins"}));

  Step(27);  // 0.45 s
  EXPECT_EQ(Texts().size(), 2u);
  // 31 frames in all, about 0.517 s, just past the 0.5 s duration. Neither check sits on the exact
  // frame of the deadline, where rounding could decide.
  Step(4);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(FallingCounterTest, TheOffsetsComeFromTheRangesGiven) {
  FallingCounter& counter = MakeCounter(
      "", R"({"x": {"min": 2, "max": 2}, "y": {"min": -1, "max": -1}, "z": {"min": 0, "max": 0}})");
  // Each range has one possible value, so the place is exact: (10, 0, 0) plus (2, -1, 0).
  counter.UpdateValue(1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->transform().position(), engine::Vector3(12, -1, 0));
}

TEST_F(FallingCounterTest, AFallingTextPlaysItsFadeFromTheStart) {
  MakeCounter().UpdateValue(3);
  ASSERT_EQ(Texts().size(), 1u);
  auto& animator = *Texts()[0]->gameObject().GetComponent<engine::Animator>();
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("text_fade"));
}

TEST_F(FallingCounterTest, WithoutATemplateNothingIsSpawnedAndTheValueIsNamed) {
  // The component has no "_spawn" entry at all, so both the template and the point are unset.
  engine::GameObject& made = Build(R"([{"name": "Counter", "components": [
      {"type": "FallingCounter"}]}])");
  Get<FallingCounter>(made).UpdateValue(7);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "no text template or spawn point; 7 not shown"));
}

}  // namespace
}  // namespace flockguard::test

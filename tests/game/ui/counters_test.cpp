// Counters as content builds them: the digital counter's format, trimming and roll, the plain one.
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/views/digital_counter.h"
#include "game/views/direct_counter_view.h"
#include "views_fixture.h"

namespace flockguard::test {
namespace {

// A digital counter with the given fields over a text child "Label".
std::string DigitalCounterObjects(const std::string& fields) {
  // The extra fields follow `_target` after a comma, which is added only when there are any; a
  // trailing comma would break the JSON.
  return R"([{"id": "counter", "name": "Counter", "components": [
      {"type": "DigitalCounter", "fields": {"_target": {"$ref": "label"})" +
         (fields.empty() ? "" : ", " + fields) + R"(}}]},
    {"id": "label", "name": "Label", "parent": "counter", "components": [{"type": "Text"}]}])";
}

class Counters : public ViewsTest {
 protected:
  DigitalCounter& MakeDigital(const std::string& fields = "") {
    // The root is replaced on every call, so Shown() reads the label of the counter made last.
    root = &Build(DigitalCounterObjects(fields));
    return Get<DigitalCounter>(*root);
  }
  const std::string& Shown() { return Get<engine::Text>(*root, "Label").text; }

  engine::GameObject* root = nullptr;
};

TEST_F(Counters, ADigitalCounterFormatsTrimsAndFramesTheValue) {
  // The default format pads to six digits and does not count the minus sign, so -42 gives -000042.
  // Trimming removes every leading zero, which leaves nothing of 0 but keeps the prefix and
  // postfix. A value longer than its format is shown whole, as 1234 is with "000".
  const struct {
    const char* fields;
    int value;
    const char* shown;
  } cases[] = {
      {"", 42, "000042"},
      {R"("_trimZeros": true)", 42, "42"},
      {R"("_trimZeros": true)", 0, ""},
      {R"("Prefix": "x", "Postfix": " coins")", 42, "x000042 coins"},
      {R"("Prefix": "x", "Postfix": " coins", "_trimZeros": true)", 0, "x coins"},
      {R"("_format": "N0")", 1234567, "1,234,567"},
      {R"("_format": "000")", 1234, "1234"},
      {"", -42, "-000042"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " showing " + std::to_string(c.value));
    MakeDigital(c.fields).UpdateValueInstantly(c.value);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(Counters, ADigitalCounterRollsOneStepAFrameWithoutPassingTheTarget) {
  DigitalCounter& counter = MakeDigital(R"("_step": 3, "_trimZeros": true)");
  counter.UpdateValueInstantly(10);
  // Returns one text per frame. The call itself supplies the first, so asking for 5 frames steps
  // only 4 times.
  const auto shownOverFrames = [&](int target, int frames) {
    std::vector<std::string> seen;
    counter.UpdateValue(target);
    seen.push_back(Shown());  // the first step is taken by the call itself
    for (int frame = 1; frame < frames; ++frame) {
      Step();
      seen.push_back(Shown());
    }
    return seen;
  };
  // From 10 in steps of 3 the roll shows 13 and 16, then stops at 17 instead of passing it to 19.
  // The second roll begins at that 17 and counts down to 5.
  EXPECT_EQ(shownOverFrames(17, 5), (std::vector<std::string>{"13", "16", "17", "17", "17"}));
  EXPECT_EQ(shownOverFrames(5, 6), (std::vector<std::string>{"14", "11", "8", "5", "5", "5"}));
  EXPECT_EQ(counter.CurrentValue(), 5);
}

TEST_F(Counters, QuickSuccessiveUpdatesRollSeveralStepsAFrameTowardsTheLatest) {
  DigitalCounter& counter = MakeDigital(R"("_trimZeros": true)");
  counter.UpdateValue(10);  // one routine: 1
  counter.UpdateValue(20);  // two: 2
  counter.UpdateValue(4);   // three, all now heading for 4: 3
  EXPECT_EQ(Shown(), "3");
  Step();  // three steps, the last two find it there
  EXPECT_EQ(Shown(), "4");
  Step(3);
  EXPECT_EQ(Shown(), "4");

  // The earlier routines ended at 4, so these two calls start two new ones. Each takes a step at
  // once, giving 5 and then 6, and together they add 2 a frame until 10, even though the target is
  // the same.
  counter.UpdateValue(10);
  counter.UpdateValue(10);
  EXPECT_EQ(Shown(), "6");
  Step();
  EXPECT_EQ(Shown(), "8");
  Step();
  EXPECT_EQ(Shown(), "10");
}

TEST_F(Counters, AnInstantUpdateEndsARoll) {
  DigitalCounter& counter = MakeDigital(R"("_trimZeros": true)");
  counter.UpdateValue(100);
  Step(2);
  // The roll was on its way to 100. The instant update has to stop it as well as set the value, or
  // the three frames below would move the text away from 7.
  counter.UpdateValueInstantly(7);
  Step(3);
  EXPECT_EQ(Shown(), "7");
  EXPECT_EQ(counter.TargetValue(), 7);
}

TEST_F(Counters, AHiddenCounterJumpsAndARollCutByHidingGoesOnWhenShown) {
  DigitalCounter& counter = MakeDigital(R"("_trimZeros": true)");
  root->SetActive(false);
  // A hidden counter does not roll, so the full distance from 0 to 3 is covered in this one call.
  counter.UpdateValue(3);
  EXPECT_EQ(Shown(), "3");

  root->SetActive(true);
  counter.UpdateValue(6);
  EXPECT_EQ(Shown(), "4");
  // The roll is cut at 4 on its way to 6. The target is kept, and the three hidden frames add
  // nothing.
  root->SetActive(false);
  Step(3);
  EXPECT_EQ(Shown(), "4");
  root->SetActive(true);  // steps again at once
  EXPECT_EQ(Shown(), "5");
  Step();
  EXPECT_EQ(Shown(), "6");
}

TEST_F(Counters, AStepBelowOneCountsByOneAndSaysSo) {
  // A step of 0 would never reach its target, so the counter goes by 1 instead: the call shows 1
  // and the next frame shows 2. The warning comes when the object is built, before any update.
  DigitalCounter& counter = MakeDigital(R"("_step": 0, "_trimZeros": true)");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_step 0 is below 1"));
  counter.UpdateValue(2);
  Step();
  EXPECT_EQ(Shown(), "2");
}

TEST_F(Counters, ADirectCounterShowsPlainDecimalWithoutPrefixOrPostfix) {
  // The target refers to the counter's own object, where the Text is. Prefix and Postfix are set
  // on purpose, to show that this view leaves them out.
  engine::GameObject& made = Build(R"([{"id": "counter", "name": "Counter", "components": [
      {"type": "DirectCounterView", "fields": {"_target": {"$ref": "counter"},
          "Prefix": "x", "Postfix": "!"}},
      {"type": "Text"}]}])");
  auto& counter = Get<DirectCounterView>(made);
  for (const int value : {42, 0, -7}) {
    counter.UpdateValue(value);
    EXPECT_EQ(Get<engine::Text>(made).text, std::to_string(value));
  }
}

}  // namespace
}  // namespace flockguard::test

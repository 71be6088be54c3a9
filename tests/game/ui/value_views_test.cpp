// Views of a value in [0, 1] as content builds and wires them: fills, the needle, the slider, the
// texts, and the tweened fill.
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/views/circle_fill_view.h"
#include "game/views/float_text_view.h"
#include "game/views/image_fill_view.h"
#include "game/views/percentage_view.h"
#include "game/views/semicircle_fill_view.h"
#include "game/views/semicircle_with_arrow_view.h"
#include "game/views/slider_view.h"
#include "game/views/tween_image_fill_view.h"
#include "tests/support/engine/math_assertions.h"
#include "views_fixture.h"

namespace flockguard::test {
namespace {

using engine::testing_support::SameRotation;

// A view of `type` (with `fields` added) on "View", whose root is its child "Body" holding what
// it shows on: an image (filled horizontally until the view prepares it), a text or a slider; the
// view's
// value-changed callbacks go to a percentage view on "Echo", so what they are given can be read
// there.
std::string ViewObjects(const std::string& type, const std::string& fields = "") {
  // Any type with "Fill" in its name takes an image, SliderView takes a slider, and every other
  // type is treated as a text view. The body carries all three components, so one reference to it
  // serves each case.
  const bool fill = type.find("Fill") != std::string::npos;
  const std::string shows = fill                   ? "FillingImage"
                            : type == "SliderView" ? "_slider"
                                                   : "_textComponent";
  // `fields` is pasted after a comma inside the view's field object, so it must hold complete
  // "name": value pairs without a comma at either end.
  return R"([{"id": "view", "name": "View", "components": [{"type": ")" + type +
         R"(", "fields": {
        "Root": {"$type": "TransformRoot", "_root": {"$ref": "body"}},
        ")" +
         shows + R"(": {"$ref": "body"},
        "Events": {"_onValueChanged": [{"target": {"$ref": "echo"}, "method": "SetValue"}]})" +
         (fields.empty() ? "" : ", " + fields) + R"(}}]},
    {"id": "body", "name": "Body", "parent": "view", "components": [
        {"type": "Image", "fields": {"fillMethod": "Horizontal"}}, {"type": "Text"},
        {"type": "Slider"}]},
    {"id": "echo", "name": "Echo", "parent": "view", "components": [
        {"type": "PercentageView", "fields": {"_textComponent": {"$ref": "echo"}}},
        {"type": "Text"}]}])";
}

class ValueViews : public ViewsTest {
 protected:
  template <typename T>
  T& Make(const std::string& type, const std::string& fields = "") {
    // The helpers below read through `made`, so it has to be set before any of them is called.
    made = &Build(ViewObjects(type, fields));
    return Get<T>(*made);
  }
  engine::GameObject& Body() const { return made->transform().Find("Body")->gameObject(); }
  engine::Image& Fill() const { return *Body().GetComponent<engine::Image>(); }
  const std::string& Echo() const {
    return made->transform().Find("Echo")->gameObject().GetComponent<engine::Text>()->text;
  }

  // Null until a test builds a view. Tests that loop over cases point it at the newest one, which
  // is then what Body(), Fill() and Echo() look at.
  engine::GameObject* made = nullptr;
};

TEST_F(ValueViews, AFillShowsTheClampedValueAndAFullOneHidesInsteadOfTellingTheCallbacks) {
  auto& view = Make<ImageFillView>("ImageFillView");
  // The rows run in order on one view. The last expects "0%" because that is what the row before
  // it left: had the callbacks been told of the full value, the text would read "100%".
  const struct {
    float value;
    float fill;
    const char* echo;  // what the callbacks were given last
    bool shown;
  } cases[] = {
      {0.25f, 0.25f, "25%", true},
      {-3.f, 0, "0%", true},
      {1.7f, 1, "0%", false},  // full: hidden, the callbacks not told
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    view.SetValue(c.value);
    EXPECT_FLOAT_EQ(Fill().fillAmount, c.fill);
    EXPECT_EQ(Echo(), c.echo);
    EXPECT_EQ(Body().activeSelf(), c.shown);
  }
  // The body was hidden by the full value, and Enable() brings it back without a new value.
  view.Enable();
  EXPECT_TRUE(Body().activeSelf());
  view.SetValue(0.5f);
  // Starts from 0.5 so that the drop to 0 can be seen, and the callbacks are told of it as well.
  view.Clear();
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0);
  EXPECT_EQ(Echo(), "0%");
}

TEST_F(ValueViews, AnInvertedViewShowsTheOtherEnd) {
  auto& view = Make<ImageFillView>("ImageFillView", R"("_invertDirection": true)");
  view.SetValue(0.25f);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0.75f);
  // The callbacks get the inverted value, 1 - 0.25 = 0.75, and not the one passed in.
  EXPECT_EQ(Echo(), "75%");
  // Turns the inversion off again, so the same 0.25 now fills a quarter.
  view.ChangeDirection();
  view.SetValue(0.25f);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0.25f);
}

TEST_F(ValueViews, EachFillPreparesItsImageWhenMade) {
  // The body's image is built as Horizontal, so the two radial rows show that the view itself
  // changes the method.
  const struct {
    const char* type;
    engine::FillMethod method;
  } cases[] = {
      {"ImageFillView", engine::FillMethod::Horizontal},
      {"CircleFillView", engine::FillMethod::Radial360},
      {"SemicircleFillView", engine::FillMethod::Radial180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    made = &Build(ViewObjects(c.type));
    EXPECT_EQ(Fill().type, engine::ImageType::Filled);
    EXPECT_EQ(Fill().fillMethod, c.method);
  }
}

TEST_F(ValueViews, TheNeedleSwingsFromOneSideToTheOther) {
  // The expected angle is initialZ + 90 - 180 * value, with the value clamped first and replaced
  // by 1 - value when inverted. From 30 at value 1 that gives 30 + 90 - 180 = -60; a value of 2
  // counts as 1 and gives -90.
  const struct {
    float initialZ;
    bool inverted;
    float value;
    float angle;
  } cases[] = {
      {0, false, 0, 90},   {0, false, 0.5f, 0}, {0, false, 1, -90}, {0, true, 0, -90},
      {30, false, 0, 120}, {30, false, 1, -60}, {0, false, 2, -90},  // clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "from " << c.initialZ << (c.inverted ? " inverted" : "") << " at " << c.value);
    made = &Build(R"([{"id": "view", "name": "View", "components": [
        {"type": "SemicircleWithArrowView", "fields": {"_arrow": {"$ref": "arrow"},
            "_invertDirection": )" +
                  std::string(c.inverted ? "true" : "false") + R"(}}]},
      {"id": "arrow", "name": "Arrow", "parent": "view",
       "transform": {"rotation": [10, 0, )" +
                  std::to_string(c.initialZ) + R"(]}}])");
    Get<SemicircleWithArrowView>(*made).SetValue(c.value);
    const engine::Transform& arrow = *made->transform().Find("Arrow");
    // Whole rotations are compared, since one rotation can be written with different angles. The
    // 10 degrees about x must survive the swing about z.
    EXPECT_TRUE(SameRotation(arrow.localRotation(), engine::Euler({10, 0, c.angle})));
  }
}

TEST_F(ValueViews, ASliderViewMovesItsSlider) {
  auto& view = Make<SliderView>("SliderView");
  view.SetValue(0.4f);
  EXPECT_FLOAT_EQ(Body().GetComponent<engine::Slider>()->value(), 0.4f);
  EXPECT_EQ(Echo(), "40%");
}

TEST_F(ValueViews, TextViewsShowTheValueAsANumber) {
  // The value is clamped before it is written: 1.7 shows as "100%" and -1 as "0". 0.7 has no exact
  // float, so its row checks that no stray digits appear. A given postfix replaces the percent
  // sign.
  const struct {
    const char* type;
    const char* fields;
    float value;
    const char* shown;
  } cases[] = {
      {"PercentageView", "", 0.5f, "50%"},
      {"PercentageView", "", 1.7f, "100%"},
      {"PercentageView", "", 0.7f, "70%"},
      {"PercentageView", "", 0.123f, "12.3%"},
      {"PercentageView", R"("_postfix": " percent")", 0.25f, "25 percent"},
      {"FloatTextView", "", 0.25f, "0.25"},
      {"FloatTextView", "", -1, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.fields << " at " << c.value);
    made = &Build(ViewObjects(c.type, c.fields));
    // Setting the value through the shared base lets one table serve both classes. The lookup is
    // on the view's own object, so the percentage view on "Echo" is not picked up instead.
    made->GetComponent<FloatView>()->SetValue(c.value);
    EXPECT_EQ(Body().GetComponent<engine::Text>()->text, c.shown);
  }
}

class TweenFill : public ValueViews {
 protected:
  // The linear ease makes the fill proportional to the time passed, so values in mid-move can be
  // worked out. The view is built here because a reference member must be bound at construction.
  TweenFill() : view(Make<TweenImageFillView>("TweenImageFillView", R"("_ease": "Linear")")) {}

  TweenImageFillView& view;
  std::vector<std::string> done;
};

TEST_F(TweenFill, TheFillMovesOverTheDurationAndTellsOnceThere) {
  // The completion records what the echo text reads at that moment, which shows whether the
  // callbacks ran before it.
  view.SetValue(0.6f, [&] { done.push_back(Echo()); });
  Step(9);  // 0.15 s of 0.3
  // The fill starts full, so halfway to 0.6 it stands at 1 - 0.4 * 0.5 = 0.8.
  EXPECT_NEAR(Fill().fillAmount, 1 + (0.6f - 1) * 0.5f, 0.02f);
  // The callbacks hear nothing while the fill is still moving.
  EXPECT_EQ(Echo(), "");
  // With the earlier 9 this makes 19 steps, about 0.32 s, just past the duration.
  Step(10);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0.6f);
  EXPECT_EQ(done, std::vector<std::string>{"60%"}) << "the callbacks run before the completion";
}

TEST_F(TweenFill, ANewValueReplacesTheMovingOneAndAFullFillHides) {
  view.SetValue(0.2f, 0.5f, [&] { done.push_back("first"); });
  Step(3);
  // Replaces the first tween after 0.05 s of its 0.5 s. The new one needs 0.1 s, or 6 steps, so
  // the 10 below finish it.
  view.SetValue(1.f, 0.1f, [&] { done.push_back("second"); });
  Step(10);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 1);
  EXPECT_EQ(done, std::vector<std::string>{"second"});
  // A tweened fill that arrives at 1 hides its body, as a plain fill does.
  EXPECT_FALSE(Body().activeSelf());
}

TEST_F(TweenFill, TheTweenedValueIsTakenAsGivenAndAnInstantOneIsShownAtOnce) {
  // A duration of zero and an empty completion are both accepted; the step then lets the tween
  // finish.
  view.SetValue(0.3f, 0.f, {});
  Step();
  view.SetValueInstantly(0.9f);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0.9f);
  EXPECT_EQ(Echo(), "90%");
  // Half a second of steps would show an earlier tween writing its 0.3 back over the 0.9.
  Step(30);
  EXPECT_FLOAT_EQ(Fill().fillAmount, 0.9f) << "the earlier tween is over";
}

TEST_F(TweenFill, ADestroyedViewStopsItsTween) {
  view.SetValue(0.5f, [&] { done.push_back("late"); });
  Step(2);
  // After 2 of the 18 steps the fill is still moving, so any further tween step would change this
  // number.
  const float reached = Fill().fillAmount;
  engine::Image& image = Fill();
  // The body is moved out from under the view so that its image survives the destruction.
  // Otherwise `image` would dangle and there would be nothing left to read.
  view.gameObject().transform().Find("Body")->SetParent(nullptr, true);
  engine::DestroyImmediate(&view.gameObject());
  // Runs well past the 0.3 s duration, so a tween still alive would have moved the fill and called
  // the completion.
  Step(30);
  EXPECT_FLOAT_EQ(image.fillAmount, reached);
  EXPECT_TRUE(done.empty());
}

}  // namespace
}  // namespace flockguard::test

/*
 * Checks tweens that work through getters and setters, on plain variables and on a component's
 * properties. Each update passes the new value to the setter, so the tests read the variable or
 * component after stepping. Swatch supplies a colour and a fill amount, along with a lifetime that
 * a tween can be tied to.
 */
#include "engine/tween/value_tweens.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

// Stands for a UI or render component with a colour and a fill.
class Swatch : public Behaviour {
  FG_REFLECTED(Swatch, Behaviour)

 public:
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  float fill() const { return fill_; }
  void set_fill(float fill) { fill_ = fill; }

 private:
  Color color_ = colors::white;
  float fill_ = 0;
};

FG_DEFINE_TYPE(Swatch) {}

using ValueTweens = TweenTest;

TEST_F(ValueTweens, AnyGetterAndSetterOfEachType) {
  // The lambdas below capture these locals by reference, so the variables have to outlive the
  // tweens that write to them.
  float f = 0;
  Vector2 v2{0, 0};
  Vector4 v4{0, 0, 0, 0};
  Quaternion q = kIdentityRotation;
  To([&] { return f; }, [&](const float& v) { f = v; }, 4.0f, 1).SetEase(Ease::Linear);
  To([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(2, -2), 1)
      .SetEase(Ease::Linear);
  To([&] { return v4; }, [&](const Vector4& v) { v4 = v; }, Vector4(1, 1, 1, 1), 1)
      .SetEase(Ease::Linear);
  To([&] { return q; }, [&](const Quaternion& v) { q = v; }, Euler(0, 90, 0), 1)
      .SetEase(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(f, 2, 1e-3f);
  EXPECT_NEAR(v2.x, 1, 1e-3f);
  EXPECT_NEAR(v4.w, 0.5f, 1e-3f);
  // Quaternions are blended as rotations, so half of a 90 degree turn is 45 degrees.
  EXPECT_TRUE(SameRotation(q, Euler(0, 45, 0), 0.1f));
  StepSeconds(0.5);
  EXPECT_EQ(f, 4);
  EXPECT_TRUE(SameRotation(q, Euler(0, 90, 0)));
}

TEST_F(ValueTweens, CustomCurveShapesTheProgress) {
  float f = 0;
  // Up to the end by half time, back to the start at the end.
  To([&] { return f; }, [&](const float& v) { f = v; }, 10.0f, 1)
      .SetEase(AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  StepSeconds(0.5);
  EXPECT_NEAR(f, 10, 1e-2f);
  StepSeconds(0.6);
  // The tween ends on the curve's last key, not on the target value. That key is 0, so the value
  // returns to its start instead of staying at 10.
  EXPECT_EQ(f, 0);
}

TEST_F(ValueTweens, ColourFadeAndFillOfAComponent) {
  auto& swatch = object.AddComponent<Swatch>();
  swatch.set_color({1, 0, 0, 1});
  // The member functions are given as pointers with the component they belong to. That component
  // becomes the tween's target, which lets IsTweening find it below.
  DOColor(swatch, &Swatch::color, &Swatch::set_color, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  DOFillAmount(swatch, &Swatch::fill, &Swatch::set_fill, 1, 1).SetEase(Ease::Linear);
  StepSeconds(0.5);
  // Red falls from 1 to 0 while blue rises from 0 to 1, so both are 0.5 at the midpoint.
  EXPECT_NEAR(swatch.color().r, 0.5f, 1e-3f);
  EXPECT_NEAR(swatch.color().b, 0.5f, 1e-3f);
  EXPECT_NEAR(swatch.fill(), 0.5f, 1e-3f);
  EXPECT_TRUE(Tweens::IsTweening(swatch));
  StepSeconds(0.5);
  EXPECT_EQ(swatch.color(), Color(0, 0, 1, 1));
}

TEST_F(ValueTweens, FadeChangesOnlyTheAlpha) {
  auto& swatch = object.AddComponent<Swatch>();
  swatch.set_color({1, 0.5f, 0.25f, 1});
  DOFade(swatch, &Swatch::color, &Swatch::set_color, 0, 1).SetEase(Ease::Linear);
  StepSeconds(0.5);
  // The current alpha is passed back unchanged, so only red, green and blue differ. The fade has
  // to read the colour afresh on later updates, or it would restore the old one.
  swatch.set_color({0, 1, 0, swatch.color().a});  // the colour changes meanwhile
  StepSeconds(0.5);
  EXPECT_EQ(swatch.color(), Color(0, 1, 0, 0));
}

TEST_F(ValueTweens, ComponentDestroyedMidTweenEndsIt) {
  auto& swatch = object.AddComponent<Swatch>();
  bool killed = false;
  TweenHandle handle =
      DOFade(swatch, &Swatch::color, &Swatch::set_color, 0, 1).OnKill([&] { killed = true; });
  StepSeconds(0.25);
  // Only the component goes away while its game object lives on, and that alone must end the
  // tween, with its kill callback and without an error.
  DestroyImmediate(&swatch);
  Step();
  EXPECT_TRUE(killed);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::test

// Transform tweens played when views show and hide.
#include "engine/reflect/type_builder.h"
#include "game/toolkit/do_local_move_transform_effect.h"
#include "game/toolkit/do_scale_transform_effect.h"
#include "tests/support/engine/math_assertions.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

// Notes the height of its object in LateUpdate, to see in which stage a tween moved it.
class HeightProbe : public engine::Behaviour {
  FG_REFLECTED(HeightProbe, engine::Behaviour)

 public:
  // One height per LateUpdate, so the first entry tells whether a tween had already moved the
  // object when its first LateUpdate ran.
  std::vector<float> heights;
  void LateUpdate() override { heights.push_back(transform().localPosition().y); }
};

FG_DEFINE_TYPE(HeightProbe) {}

class TransformSwitchEffectTest : public ToolkitTest {
 protected:
  TransformSwitchEffectTest() {
    // Turned and scaled, so that only a move in local space ends where the tests expect.
    frame.transform().SetPositionAndRotation({3, 0, 0}, engine::Euler(0, 0, 90));
    frame.transform().set_localScale({2, 2, 2});
    // The panel starts at local height 1. The frame's turn lays local up along the world's x axis
    // and its scale doubles lengths, so a local move of 0.5 covers 1 in world space and would miss
    // the expected values if done there.
    panel.transform().set_localPosition({1, 1, 1});
  }

  // 0.2 s, the default duration, is 12 frames; one more absorbs rounding.
  static constexpr int kDefaultTweenFrames = 13;

  // The frame must be declared before the panel: members are initialised in this order, and the
  // panel takes the frame's transform as its parent.
  engine::GameObject& frame = world.CreateGameObject("Frame");
  engine::GameObject& panel = world.CreateGameObject("Panel", &frame.transform());
};

TEST_F(TransformSwitchEffectTest, LocalMoveGoesByDeltaFromWhereverTheTargetStands) {
  DoLocalMoveTransformEffect move;
  CallbackProbe first, second, third;

  move.Apply(panel.transform(), first.Callback());
  Step(kDefaultTweenFrames);
  move.Apply(panel.transform(), second.Callback());
  Step(kDefaultTweenFrames);
  EXPECT_TRUE(Near(panel.transform().localPosition(), {1, 2, 1}))
      << "two moves of 0.5 up in local space";
  EXPECT_EQ(first.count(), 1);
  EXPECT_EQ(second.count(), 1);

  // A move asked mid-way stops the running one, which never calls back, and goes on from there.
  move.Apply(panel.transform(), first.Callback());
  // Half of the 12 frames: the third move runs from 2 to 2.5, so the panel is strictly between the
  // two here.
  Step(6);
  const float midway = panel.transform().localPosition().y;
  EXPECT_GT(midway, 2.f);
  EXPECT_LT(midway, 2.5f);
  move.Apply(panel.transform(), third.Callback());
  // Twice the usual wait, so that a stopped tween still running in secret would have had time to
  // finish and call back.
  Step(kDefaultTweenFrames * 2);
  // The delta counts from where the panel stood at the new Apply, so the end is midway + 0.5 and
  // not the 2.5 the stopped move was heading for.
  EXPECT_NEAR(panel.transform().localPosition().y, midway + 0.5f, 1e-5f);
  EXPECT_EQ(first.count(), 1) << "the stopped move must not complete";
  EXPECT_EQ(third.count(), 1);

  // Not from the current position: from InitialValue.
  move.useLocal = false;
  // The initial value replaces all three axes: x and z go from 1 to 0, and y ends at 5 + 0.5. The
  // empty callback shows that a completion handler is optional.
  move.initialValue = {0, 5, 0};
  move.Apply(panel.transform(), {});
  Step(kDefaultTweenFrames);
  EXPECT_TRUE(Near(panel.transform().localPosition(), {0, 5.5f, 0}));
}

TEST_F(TransformSwitchEffectTest, ScaleRestartsFromInitialValueEachTime) {
  DoScaleTransformEffect grow;
  grow.initialValue = {0.5f, 0.5f, 0.5f};
  CallbackProbe first, second;

  // A scale of 3 is neither the start nor the end of the tween, so reading the current scale
  // instead of initialValue would show at once.
  panel.transform().set_localScale({3, 3, 3});
  grow.Apply(panel.transform(), first.Callback());
  EXPECT_TRUE(Near(panel.transform().localScale(), {0.5f, 0.5f, 0.5f})) << "set at once";
  Step(6);
  grow.Apply(panel.transform(), second.Callback());
  EXPECT_TRUE(Near(panel.transform().localScale(), {0.5f, 0.5f, 0.5f}));
  Step(kDefaultTweenFrames);
  // 0.5 plus the default growth of 1. Had the second tween gone on from the half-grown scale, it
  // would end well above 1.5.
  EXPECT_TRUE(Near(panel.transform().localScale(), {1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(first.count(), 0) << "the stopped tween must not complete";
  EXPECT_EQ(second.count(), 1);
}

TEST_F(TransformSwitchEffectTest, TweenParametersChooseEaseAndFrameStage) {
  struct Case {
    const char* name;
    engine::Ease ease;
    engine::UpdateType update;
    // With a delta of 1 up over 1 s, the height equals the eased progress. After 30 of 60 frames
    // linear gives 0.5, and out-quad gives 1 - (1 - 0.5)² = 0.75.
    float progressAtHalfTime;
    // A Normal tween moves the object before LateUpdate of the same frame; a Late one has not yet
    // done so when the probe first looks.
    bool movedBeforeFirstLateUpdate;
  };
  const Case cases[] = {
      {"defaults", engine::Ease::Linear, engine::UpdateType::Normal, 0.5f, true},
      {"out-quad, late", engine::Ease::OutQuad, engine::UpdateType::Late, 0.75f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& target = world.CreateGameObject(c.name);
    auto& probe = target.AddComponent<HeightProbe>();
    DoLocalMoveTransformEffect move;
    move.delta = {0, 1, 0};
    move.tweenParameters.duration = 1;
    move.tweenParameters.ease = c.ease;
    move.tweenParameters.update = c.update;

    move.Apply(target.transform(), {});
    Step(30);
    // An assert, because front() below needs at least one height; it also proves that the probe
    // ran once in each of the 30 frames.
    ASSERT_EQ(probe.heights.size(), 30u);
    EXPECT_EQ(probe.heights.front() > 0, c.movedBeforeFirstLateUpdate);
    EXPECT_NEAR(target.transform().localPosition().y, c.progressAtHalfTime, 1e-3f);
  }
}

}  // namespace
}  // namespace flockguard::test

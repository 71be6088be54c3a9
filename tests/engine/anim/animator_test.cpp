/*
 * Checks the state machine of the animator: triggers, conditions, exit times, blends, layers,
 * events and the refusal of bad controllers. StateOf, On and AtExit build the parts,
 * MakeController joins them, and Step advances the world by 1/60 second a frame. RisingClip puts
 * an "Enter" event with the clip's name at time 0, so receiver.Count of that name tells how often
 * the clip began. Controllers are assigned before parameters are set, because the setters look
 * names up in them.
 */
#include "anim_fixture.h"
#include "engine/reflect/type_builder.h"

namespace engine::test {
namespace {

using Mode = ConditionMode;
using Type = AnimatorParameterType;

// Names the state after its clip, so the clip must not be null, and its name is read before the
// pointer is moved away.
AnimatorState StateOf(std::shared_ptr<AnimationClip> clip, float speed = 1) {
  AnimatorState state;
  state.name = clip->name;
  state.clip = std::move(clip);
  state.speed = speed;
  return state;
}

// With a duration of 0 the target becomes current at once; a longer one blends for that many
// seconds.
AnimatorTransition On(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                      float duration = 0) {
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  transition.conditions = std::move(conditions);
  transition.duration = duration;
  return transition;
}

// Needs no condition. The exit time counts in clip lengths, so 1 means the end of the clip
// whatever its seconds.
AnimatorTransition AtExit(std::string from, std::string to, float exitTime) {
  AnimatorTransition transition = On(std::move(from), std::move(to), {});
  transition.hasExitTime = true;
  transition.exitTime = exitTime;
  return transition;
}

// Idle (looping) and a half-second Jump: any state jumps on the trigger, Jump returns at its end.
class JumpAnimator : public AnimTest {
 protected:
  // Idle comes first and no default state is named, so the tests expect to begin there.
  JumpAnimator() {
    animator.controller = MakeController(
        {{"Jump", Type::Trigger}},
        {StateOf(RisingClip("Idle", 1, true, 0)), StateOf(RisingClip("Jump", 0.5f, false, 2))},
        {On(kAnyState, "Jump", {{"Jump", Mode::If}}), AtExit("Jump", "Idle", 1)});
  }
  Animator& animator = object.AddComponent<Animator>();
};

TEST_F(JumpAnimator, TriggerTakesTheTransitionOncePerTrigger) {
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator.SetTrigger("Jump");
  animator.SetTrigger("Jump");  // a trigger is set or not: twice is once
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // Jump ends after 30 frames and Idle follows. Had the trigger stayed set, the any-state
  // transition would have entered Jump again and the count would exceed 1.
  Step(60);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(receiver.Count("Jump"), 1);
  animator.SetTrigger("Jump");
  Step(60);
  EXPECT_EQ(receiver.Count("Jump"), 2);
}

TEST_F(JumpAnimator, ResetTriggerCancelsATriggerNotYetTaken) {
  Step();
  animator.SetTrigger("Jump");
  animator.ResetTrigger("Jump");
  Step(5);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(JumpAnimator, ClipCurvesMoveTheObjectAndExitTimeReturns) {
  Step();
  animator.SetTrigger("Jump");
  Step(15);  // a quarter second into the half-second jump (entered on the first of these)
  // The frame that takes the trigger enters Jump at time 0, which leaves 14 frames of movement:
  // 14/60 second of a 0.5 second clip is 14/30 of the way to height 2, about 0.93.
  EXPECT_NEAR(object.transform().localPosition().y, 2 * 14.0f / 30, 1e-3f);
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, 14.0f / 30, 1e-3f);
  EXPECT_EQ(info.length, 0.5f);
  EXPECT_FALSE(info.loop);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Jump"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Jump"));
  EXPECT_TRUE(info.IsName("Base Layer.Jump"));
}

TEST_F(JumpAnimator, PlayFromZeroRestartsAndPlayWithoutTimeKeepsIt) {
  Step();
  animator.Play("Jump");
  // Unlike a trigger, Play costs no entry frame: all 12 frames count, and 12/60 second of 0.5
  // gives 0.4.
  Step(12);
  animator.Play("Jump");
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 12.0f / 30, 1e-3f);
  const int entries = receiver.Count("Jump");
  // The explicit time 0 rewinds at once, but the start event waits for the next Step, so the count
  // is taken before this call.
  animator.Play("Jump", 0, 0);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  Step();
  EXPECT_EQ(receiver.Count("Jump"), entries + 1);  // its start event fires again
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 30, 1e-3f);
  // A state can also be given by its hash, and layer -1 still finds Idle in layer 0.
  animator.Play(Animator::StringToHash("Idle"), -1, 0.5f);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(JumpAnimator, SpeedScalesAndDisabledAnimatorsHold) {
  animator.speed = 2;
  animator.Play("Jump");
  // 6 frames at double speed cover 0.2 second, or 0.4 of the clip.
  Step(6);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 12.0f / 30, 1e-3f);
  animator.set_enabled(false);
  Step(6);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 12.0f / 30, 1e-3f);
}

TEST_F(JumpAnimator, UnscaledAnimatorPlaysWhileTimeStands) {
  animator.updateMode = AnimatorUpdateMode::UnscaledTime;
  animator.Play("Jump");
  // Scaled time stands still from here, so progress can only come from unscaled time: 6/60 second
  // of 0.5 is 0.2.
  Time::set_timeScale(0);
  Step(6);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0f / 30, 1e-3f);
}

TEST_F(JumpAnimator, UnknownNamesAreWarnedAboutAndChangeNothing) {
  animator.SetTrigger("Fly");
  // The parameter exists but is a trigger. The call must not set it, or the Step below would enter
  // Jump.
  animator.SetBool("Jump", true);
  animator.Play("Nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning, "SetTrigger names no parameter"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "SetBool on Trigger parameter 'Jump'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Play names no state"), 1);
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(JumpAnimator, BlendedTransitionMixesBothStates) {
  // Transition 0 is the one from any state to Jump; 0.2 second makes its blend 12 frames long.
  animator.controller->layers[0].transitions[0].duration = 0.2f;
  Step();
  // Rewinds Idle and resets the position, so the height below comes from the blend alone.
  animator.Play("Idle", 0, 0);
  object.transform().set_localPosition({0, 0, 0});
  animator.SetTrigger("Jump");
  Step(7);  // the blend runs 6 frames of 12
  // During a blend the source stays the current state and the target is reported as the next one.
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Jump"));
  // Idle stays at 0; Jump is at 2 * (6/60) / 0.5; the blend is half way.
  EXPECT_NEAR(object.transform().localPosition().y, 0.5f * 2 * (6.0f / 60) / 0.5f, 1e-3f);
  // The blend is over after 13 of these 14 frames, while Jump, 30 frames long, has not reached its
  // exit.
  Step(7);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

// One row of the condition table. The rows below fill it by position, so the order of the fields
// matters.
struct ConditionCase {
  const char* name;
  Type type;
  Mode mode;
  float threshold;
  // Sets the parameter before the first Step; an empty body tests the default value.
  std::function<void(Animator&)> set;
  // Whether state B is current after one Step.
  bool taken;
};

// Names the case in test output.
void PrintTo(const ConditionCase& c, std::ostream* out) {
  *out << c.name;
}

class AnimatorConditions : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, TransitionFollowsTheCondition) {
  const ConditionCase& c = GetParam();
  auto& animator = object.AddComponent<Animator>();
  animator.controller = MakeController(
      {{"P", c.type}}, {StateOf(RisingClip("A", 1, true, 0)), StateOf(RisingClip("B", 1, true, 0))},
      {On("A", "B", {{"P", c.mode, c.threshold}})});
  // Runs after the controller is assigned, since the parameter "P" comes from it.
  c.set(animator);
  Step();
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("B"), c.taken);
}

// The rows pin the edges too: Greater is strict, so 3 against a threshold of 3 fails, and an unset
// Bool counts as false, so IfNot passes. Row names become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"bool_if", Type::Bool, Mode::If, 0, [](Animator& a) { a.SetBool("P", true); },
                      true},
        ConditionCase{"bool_if_unset", Type::Bool, Mode::If, 0, [](Animator&) {}, false},
        ConditionCase{"bool_ifnot", Type::Bool, Mode::IfNot, 0, [](Animator&) {}, true},
        ConditionCase{"int_greater", Type::Int, Mode::Greater, 2,
                      [](Animator& a) { a.SetInteger("P", 3); }, true},
        ConditionCase{"int_greater_equal", Type::Int, Mode::Greater, 3,
                      [](Animator& a) { a.SetInteger("P", 3); }, false},
        ConditionCase{"int_equals", Type::Int, Mode::Equals, 3,
                      [](Animator& a) { a.SetInteger("P", 3); }, true},
        ConditionCase{"int_not_equal", Type::Int, Mode::NotEqual, 3,
                      [](Animator& a) { a.SetInteger("P", 3); }, false},
        ConditionCase{"float_less", Type::Float, Mode::Less, 0.5f,
                      [](Animator& a) { a.SetFloat("P", 0.25f); }, true},
        ConditionCase{"float_less_not", Type::Float, Mode::Less, 0.5f,
                      [](Animator& a) { a.SetFloat("P", 0.75f); }, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnimTest, EventFiresOnTheFrameOfItsTimeOncePerLoop) {
  auto clip = RisingClip("Walk", 0.5f, true, 0);
  clip->events.push_back({clip->FrameTime(10), "Footstep", {}});
  clip->events.push_back({clip->FrameTime(20), "Hit", Argument(7)});
  auto& animator = object.AddComponent<Animator>();
  animator.controller = MakeController({}, {StateOf(clip)}, {});
  // Stops one frame short of the 30-frame loop, so each event has fired once.
  Step(29);
  ASSERT_EQ(receiver.Count("Footstep"), 1);
  EXPECT_EQ(receiver.received[1].frame, 10);  // after "Enter" at frame 1
  ASSERT_EQ(receiver.Count("Hit"), 1);
  EXPECT_EQ(receiver.received[2].frame, 20);
  EXPECT_EQ(receiver.received[2].argument, 7);
  // 74 frames in all: Footstep falls on frames 10, 40 and 70, and the clip starts three times.
  Step(45);  // two and a half loops in all
  EXPECT_EQ(receiver.Count("Footstep"), 3);
  EXPECT_EQ(receiver.Count("Walk"), 3);
}

TEST_F(AnimTest, EventWithoutReceiverIsWarnedAbout) {
  auto clip = RisingClip("Walk", 0.5f, false, 0);
  // The receiver has no method of this name. The event is due at frame 6, inside the 10 steps, and
  // the clip does not loop, so one warning is expected.
  clip->events.push_back({0.1f, "Bleat", {}});
  auto& animator = object.AddComponent<Animator>();
  animator.controller = MakeController({}, {StateOf(clip)}, {});
  Step(10);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Bleat' of clip 'Walk' has no receiver on 'Sheep'"), 1);
}

// Four faults in three transitions are all reported, each once although 10 frames run. The
// controller is then refused as a whole: no layer exists and the rising clip moves nothing.
TEST_F(AnimTest, ControllerThatDoesNotFitTogetherIsRefused) {
  auto& animator = object.AddComponent<Animator>();
  animator.controller =
      MakeController({{"Speed", Type::Float}}, {StateOf(RisingClip("A", 1, true, 1))},
                     {On("A", "Missing", {}), On("Elsewhere", "A", {{"Speed", Mode::If}}),
                      On("A", "A", {{"Nothing", Mode::Greater, 1}})});
  Step(10);
  EXPECT_EQ(log.Count(LogLevel::Error, "transitions[0]: to 'Missing' is no state"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "transitions[1]: from 'Elsewhere' is no state"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "transitions[1].conditions[0]: If does not apply to Float"),
            1);
  EXPECT_EQ(log.Count(LogLevel::Error, "transitions[2].conditions[0]: no parameter 'Nothing'"), 1);
  EXPECT_EQ(object.transform().localPosition(), vec3::zero);
  EXPECT_EQ(animator.layerCount(), 0);
}

TEST_F(AnimTest, LaterLayersOverrideWhatTheyAnimate) {
  auto walk = RisingClip("Walk", 1, true, 2);
  walk->curves.push_back({"", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)});
  auto& animator = object.AddComponent<Animator>();
  animator.controller = MakeController({}, {StateOf(walk)}, {});
  AnimatorLayer top;
  top.name = "Top";
  top.states = {StateOf(RisingClip("Hold", 1, true, 0))};
  // Replaces the flat curve at 0 by a constant 5. This layer has no curve for x, so x must still
  // come from Walk: 0.5 after 30 of 60 frames.
  top.states[0].clip->curves[0].curve = AnimationCurve::Linear(0, 5, 1, 5);
  animator.controller->layers.push_back(top);
  Step(30);
  EXPECT_EQ(object.transform().localPosition().y, 5);
  EXPECT_NEAR(object.transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Top.Hold"));
}

// Pins the hash to 32-bit FNV-1a. The casts compare as unsigned, since a value such as 0xe40c292c
// has its top bit set and would be negative as a signed 32-bit number.
TEST(AnimatorHash, IsFnv1aOfTheName) {
  EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("")), 2166136261u);
  EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("a")), 0xe40c292cu);
  EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("foobar")), 0xbf9cf968u);
}

}  // namespace
}  // namespace engine::test

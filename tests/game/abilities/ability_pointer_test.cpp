// How the pointer drives the selected ability: press, drag and release (refused over the
// interface and while the charge is empty), or finger movement turning the ability's model.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

using Calls = std::vector<std::string>;

enum class Pointer { Touch, Mouse };

// Press, Drag and Release only choose which kind of event to send, so one test body can run with
// either pointer. The ability reacts when a frame is stepped, so each of them has to be followed
// by Frame or Step before anything is checked.
class PointerTest : public AbilityTest {
 protected:
  void Press(Pointer pointer, engine::Vector2 at) {
    if (pointer == Pointer::Touch) {
      TouchDown(at);
    } else {
      MouseDown(at);
    }
  }
  void Drag(Pointer pointer, engine::Vector2 to) {
    if (pointer == Pointer::Touch) {
      TouchMove(to);
    } else {
      input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseMove, to));
    }
  }
  void Release(Pointer pointer) {
    if (pointer == Pointer::Touch) {
      TouchUp();
    } else {
      MouseUp();
    }
  }
  // The calls `ability` received during the next frame.
  Calls Frame(RecordingAbility& ability) {
    // Clearing before the step leaves the calls of exactly one frame in the list. It is returned
    // by value, so a test can keep the results of two frames and compare them after both have run.
    ability.calls.clear();
    Step();
    return ability.calls;
  }
};

// Without a selected ability a whole press, drag and release must reach none of the three
// abilities. The charge is checked as well as the calls, because a use that went unrecorded would
// still have drained it below 100.
TEST_F(PointerTest, BeforeTheFirstSelectionTouchesDoNothing) {
  StartLevel();
  TouchDown(kOpenScreen);
  Step();
  TouchMove(kOpenScreen + engine::Vector2{40, 0});
  Step();
  TouchUp();
  Step(2);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(AbilityAt(i).calls.empty());
    EXPECT_FLOAT_EQ(AbilityAt(i).CurrentCharge(), 100);
  }
  EXPECT_EQ(Controller().CurrentAbility(), nullptr);
}

class PointerKindTest : public PointerTest, public ::testing::WithParamInterface<Pointer> {};

// Each event is followed by one Frame, so the expected lists give the exact frame in which the
// ability hears of it, for touch and mouse alike.
TEST_P(PointerKindTest, PressDragAndReleaseReachTheAbilityFrameByFrame) {
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  EXPECT_EQ(Frame(hand), Calls{}) << "a resting pointer with a charge does nothing";

  Press(GetParam(), kOpenScreen);
  EXPECT_EQ(Frame(hand), Calls{"down"});
  EXPECT_TRUE(hand.InUse());
  EXPECT_TRUE(hand.abilityEffect->activeSelf());
  Drag(GetParam(), kOpenScreen + engine::Vector2{30, 10});
  EXPECT_EQ(Frame(hand), Calls{"drag"});
  // No event is posted between this frame and the one before, and the ability still gets "drag":
  // the call means that the pointer is held, not that it moved.
  EXPECT_EQ(Frame(hand), Calls{"drag"}) << "held still";
  Release(GetParam());
  EXPECT_EQ(Frame(hand), Calls{"up"});
  EXPECT_FALSE(hand.InUse());
  EXPECT_FALSE(hand.abilityEffect->activeSelf());
  // With charge left, "up" comes once, in the frame of the release, and the next frame is silent.
  // An empty charge behaves differently and repeats "up" in each frame.
  EXPECT_EQ(Frame(hand), Calls{});
}

struct PressCase {
  const char* name;
  Pointer pointer;
  bool onButton;
  friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }
};

class PressPlaceTest : public PointerTest, public ::testing::WithParamInterface<PressCase> {};

// The hand is selected while the press lands on button 1, the laser's, or on the open level. Only
// the place of the press differs between the paired cases, so it alone decides whether the hand
// starts.
TEST_P(PressPlaceTest, APressOnAButtonDoesNotStartTheSelectedAbility) {
  const PressCase& press = GetParam();
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  Step();
  RecordingAbility& hand = AbilityAt(0);
  const engine::Vector2 at = press.onButton ? ButtonCentre(1) : kOpenScreen;
  Press(press.pointer, at);
  const Calls pressed = Frame(hand);
  // The second frame is taken because a refusal has to last as long as the pointer is held.
  // Checking the first alone would miss a "drag" that starts one frame after the ignored press.
  const Calls held = Frame(hand);
  if (press.onButton) {
    EXPECT_EQ(pressed, Calls{});
    EXPECT_EQ(held, Calls{});
    EXPECT_FLOAT_EQ(hand.CurrentCharge(), 100) << "not in use";
  } else {
    EXPECT_EQ(pressed, Calls{"down"});
    EXPECT_EQ(held, Calls{"drag"});
  }
  Release(press.pointer);
  Step();
  // Releasing over the laser's button clicks it.
  EXPECT_EQ(Controller().CurrentAbility(), press.onButton ? &AbilityAt(1) : &hand);
}

INSTANTIATE_TEST_SUITE_P(Places, PressPlaceTest,
                         ::testing::Values(PressCase{"TouchOnAButton", Pointer::Touch, true},
                                           PressCase{"MouseOnAButton", Pointer::Mouse, true},
                                           PressCase{"TouchOnTheLevel", Pointer::Touch, false},
                                           PressCase{"MouseOnTheLevel", Pointer::Mouse, false}),
                         [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(Pointers, PointerKindTest,
                         ::testing::Values(Pointer::Touch, Pointer::Mouse), [](const auto& test) {
                           return std::string(test.param == Pointer::Touch ? "Touch" : "Mouse");
                         });

TEST_F(PointerTest, AnEmptyChargeRefusesUseAndReleasesEveryFrameUntilItComesBack) {
  // Without this the charge would begin to refill between the frames below, and the hand could
  // become usable before the test gives it charge itself.
  Info("hand")->chargeIncreasePerSecond = 0;  // stays empty while resting
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  hand.SetCurrentCharge(0);
  // The hand was never pressed, so this "up" comes from the empty charge alone.
  EXPECT_EQ(Frame(hand), Calls{"up"}) << "with no pointer at all";
  TouchDown(kOpenScreen);
  EXPECT_EQ(Frame(hand), Calls{"up"});
  TouchMove(kOpenScreen + engine::Vector2{20, 0});
  EXPECT_EQ(Frame(hand), Calls{"up"});
  EXPECT_FALSE(hand.InUse());
  hand.SetCurrentCharge(5);
  // The answer is "drag" and not "down" because the press happened while the charge was empty and
  // is not replayed. A maintainer of an ability cannot count on a "down" before the first "drag".
  EXPECT_EQ(Frame(hand), Calls{"drag"}) << "the held pointer takes over again";
}

// With a charge of 0.05 and a drain of T^2, the charge is gone after about 0.22 seconds, some 13
// frames, so the 20 frames stepped here run well past the end.
TEST_F(PointerTest, HoldingUntilTheChargeRunsOutEndsTheUse) {
  Info("hand")->abilityCharge = 0.05f;
  StartLevel();
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  TouchDown(kOpenScreen);
  Step(20);  // 2 * (20/60)^2 / 2 = 0.11 would be drained by now
  EXPECT_FALSE(hand.InUse());
  // Step does not clear the calls as Frame does, so the list holds the whole hold from its first
  // frame. "up" is searched for anywhere after the "down", since the frame in which the charge
  // ends is not fixed by the test.
  EXPECT_EQ(hand.calls.front(), "down");
  EXPECT_NE(std::find(hand.calls.begin(), hand.calls.end(), "up"), hand.calls.end());
}

// Two boxes stand mirrored at x = 3 and x = -3, alike but for their layer. The pointer visits the
// one on layer 7 first, so the model must still face straight ahead when it moves on to the other.
TEST_F(PointerTest, DraggingTurnsTheModelTowardsWhatThePointerIsOverOnTheDefaultLayers) {
  StartLevel({"hand"}, R"(
    {"name": "Target", "transform": {"position": [3, 5, 10]}, "components": [{"type": "BoxCollider"}]},
    {"name": "Enemy Box", "layer": 7, "transform": {"position": [-3, 5, 10]},
     "components": [{"type": "BoxCollider"}]},)");
  Controller().SelectAbility(Info("hand"));
  RecordingAbility& hand = AbilityAt(0);
  engine::Transform& model = hand.abilityObject->transform();
  // The projected point also carries a depth, which is dropped because pointer events take only x
  // and y.
  const auto screenOf = [&](engine::Vector3 point) {
    const engine::Vector3 screen = LevelCamera().WorldToScreenPoint(point);
    return engine::Vector2{screen.x, screen.y};
  };

  TouchDown(screenOf({-3, 5, 10}));
  Step();
  // The move is 0.1 upwards, enough to be a drag while the pointer stays on the same box.
  TouchMove(screenOf({-3, 5.1f, 10}));
  Step();
  EXPECT_EQ(hand.calls, (Calls{"down", "drag"}));
  EXPECT_LT(engine::Angle(model.forward(), engine::vec3::forward), 0.01f)
      << "the Enemy layer is not aimed at";

  TouchMove(screenOf({3, 5, 10}));
  Step();
  const engine::RaycastHit aim = hand.GetHitInPointFromMouse(hand.defaultLayers);
  ASSERT_TRUE(aim.collider);
  EXPECT_EQ(aim.collider->gameObject().name(), "Target");
  // The wanted direction runs from the model to the point that was hit, not along the pointer's
  // ray, because the model and the camera stand in different places.
  EXPECT_LT(engine::Angle(model.forward(), aim.point - model.position()), 0.1f);
}

TEST_F(PointerTest, FingerMovementTurnsTheModelAboutItsOwnDownAndRightAxes) {
  StartLevel({"spinner"});
  Controller().SelectAbility(Info("spinner"));
  RecordingAbility& spinner = AbilityAt(0);
  engine::Transform& model = spinner.abilityObject->transform();
  EXPECT_EQ(Frame(spinner), Calls{"delta up"}) << "no finger";

  TouchDown(kOpenScreen);
  EXPECT_EQ(Frame(spinner), Calls{}) << "a finger that has not moved";
  spinner.SetCurrentCharge(0);  // the charge is not consulted in this mode
  TouchMove(kOpenScreen + engine::Vector2{10, 5});
  EXPECT_EQ(Frame(spinner), Calls{"delta down"});
  EXPECT_TRUE(spinner.InUse());
  EXPECT_TRUE(spinner.abilityEffect->activeSelf());
  // Moving by (10, 5) at 0.2 per pixel gives an angle of 2 about down from the horizontal part and
  // 1 about right from the vertical part. The order of the product matters, as turns about
  // different axes do not commute.
  const engine::Quaternion expected = engine::AngleAxis(0.2f * 10, engine::vec3::down) *
                                      engine::AngleAxis(0.2f * 5, engine::vec3::right);
  EXPECT_LT(engine::Angle(model.localRotation(), expected), 0.01f);

  EXPECT_EQ(Frame(spinner), Calls{}) << "a resting finger";
  // A resting finger sends no calls, but the use goes on: it ends when the finger is gone, not
  // when it stops moving.
  EXPECT_TRUE(spinner.InUse());
  TouchUp();
  EXPECT_EQ(Frame(spinner), Calls{}) << "the finger is still there as it lifts";
  // The end of the use comes one frame after the lift, so a test in this mode needs an extra step
  // after TouchUp before it looks for it.
  EXPECT_EQ(Frame(spinner), Calls{"delta up"});
  EXPECT_FALSE(spinner.InUse());
  EXPECT_FALSE(spinner.abilityEffect->activeSelf());
  EXPECT_EQ(Frame(spinner), Calls{"delta up"});
}

}  // namespace
}  // namespace flockguard::test

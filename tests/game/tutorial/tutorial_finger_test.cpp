// The tutorial finger: it taps where the player touches, then rests for a while of game time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/tutorial_finger.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {
namespace {

// The tap state does not loop and has an emptyLength of 2, so half a second of play gives a
// normalized time of about 0.25. The restart test relies on that being above 0.2.
constexpr const char* kFingerController = R"({"$type": "AnimatorController",
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle"}, {"name": "Tutorial Spells", "emptyLength": 2, "loop": false}]}]})";

// A half-size screen, so that the canvas is scaled, with the finger under a moved and scaled
// panel and its pivot at the fingertip, off its centre.
class TutorialFingerTest : public AbilityKindsTest {
 protected:
  TutorialFingerTest() {
    engine::Screen::SetHeadlessSize(540, 960);
    Write("anim/finger.json", kFingerController);

    // The batch stays open until the constructor ends, so it covers the whole hierarchy and the
    // fields set on the driver at the end.
    engine::World::Batch batch(world);
    engine::GameObject& canvasObject = world.CreateGameObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();

    engine::GameObject& panel = world.CreateGameObject("Panel", &canvasObject.transform());
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.anchoredPosition = {150, -300};
    panelRect.sizeDelta = {400, 400};
    panel.transform().set_localScale({2, 2, 1});

    engine::GameObject& fingerObject = world.CreateGameObject("Finger", &panel.transform());
    finger = &fingerObject.AddComponent<engine::RectTransform>();
    finger->sizeDelta = {120, 160};
    finger->pivot = {0.3f, 0.9f};
    anim = &fingerObject.AddComponent<engine::Animator>();
    anim->controller = assets.Load<engine::AnimatorController>("anim/finger.json");

    // The driver sits beside the finger, not on it, because hiding the finger switches off the
    // finger's object and must leave the driver active.
    engine::GameObject& driverObject = world.CreateGameObject("Finger Driver", &panel.transform());
    driver = &driverObject.AddComponent<TutorialFinger>();
    driver->canvas = &canvas;
    driver->anim = anim;
    driver->rect = finger;
  }
  // Screen size and time scale are static engine state, so they would carry over into the next
  // test if they were not put back here.
  ~TutorialFingerTest() override {
    engine::Screen::SetHeadlessSize(engine::Screen::kReferenceWidth,
                                    engine::Screen::kReferenceHeight);
    engine::Time::set_timeScale(1);
  }

  void Tap(engine::Vector2 at) {
    FingerDown(at);
    FingerUp();
  }

  bool Shown() const { return finger->gameObject().activeSelf(); }

  // Where the fingertip is on the screen.
  engine::Vector2 Tip() const {
    // The pivot is a fraction of the rectangle measured from its minimum corner. Before any
    // scaling, a pivot of (0.3, 0.9) on 120 by 160 lies 36 across and 144 up; worldRect brings in
    // the scales of the panel and the canvas.
    const engine::Rect rect = finger->worldRect();
    return rect.min() + rect.size() * finger->pivot;
  }

  static void ExpectAt(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  }

  // This is a fraction of the state's length, not seconds.
  float TapTime() { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  // Both points lie inside the 540 by 960 screen and far apart, so a finger that followed the
  // wrong tap misses the tolerance clearly.
  static constexpr engine::Vector2 kFirst{120, 700};
  static constexpr engine::Vector2 kSecond{400, 90};

  engine::RectTransform* finger = nullptr;
  engine::Animator* anim = nullptr;
  TutorialFinger* driver = nullptr;
};

TEST_F(TutorialFingerTest, HiddenUntilATapThenShownAtThePointerPlayingItsTap) {
  Step();
  EXPECT_FALSE(Shown());
  Tap(kFirst);
  ASSERT_TRUE(Shown());
  ExpectAt(Tip(), kFirst);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Tutorial Spells"));
  // A cleared canShow marks the rest that the tap has just begun; it is set again when the rest
  // ends.
  EXPECT_FALSE(driver->canShow);
}

TEST_F(TutorialFingerTest, ASecondTapDuringTheRestIsIgnoredAndTheFingerHidesAfterIt) {
  Step();
  Tap(kFirst);
  // A press and a release count as one frame each. The two frames taken off are the release of the
  // first tap and the press of the second, which puts the presses 0.5 s apart.
  StepSeconds(0.5 - 2 * kFrame);  // the next tap comes 0.5 s after the first
  Tap(kSecond);
  ExpectAt(Tip(), kFirst);
  EXPECT_TRUE(Shown());

  // The release of the second tap has used one frame after the 0.5 s mark, so this wait ends 0.8 s
  // after the first press. The ignored tap must not have extended the rest.
  StepSeconds(0.8 - 0.5 - kFrame);
  EXPECT_FALSE(Shown()) << "the default rest is 0.8 s";
  EXPECT_TRUE(driver->canShow);
  Tap(kSecond);
  EXPECT_TRUE(Shown());
  ExpectAt(Tip(), kSecond);
}

TEST_F(TutorialFingerTest, TapsWhileTimeIsFrozenShowButTheRestWaitsForTimeToRun) {
  Step();
  engine::Time::set_timeScale(0);
  Tap(kFirst);
  ASSERT_TRUE(Shown());
  ExpectAt(Tip(), kFirst);
  // 180 frames make three seconds of real stepping, far more than the 0.8 s rest, yet none of it
  // counts while the time scale is 0.
  Step(180);
  Tap(kSecond);
  EXPECT_TRUE(Shown()) << "three seconds of frozen time are no rest";
  ExpectAt(Tip(), kFirst);

  engine::Time::set_timeScale(1);
  // This is slightly more than the 0.8 s rest, all of which still has to pass because the frozen
  // frames used up none of it.
  StepSeconds(0.85);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(driver->canShow);
}

TEST_F(TutorialFingerTest, ShowRestartsTheTapAndFollowsThePointer) {
  Step();
  Tap(kFirst);
  StepSeconds(0.5);
  ASSERT_GT(TapTime(), 0.2f);
  // Only 0.5 s of the 0.8 s rest has passed, so this press is ignored as a tap and the move to
  // kSecond has to come from Show.
  FingerDown(kSecond);  // held, so the pointer is there for Show
  driver->Show();
  ExpectAt(Tip(), kSecond);
  // One frame into the state the normalized time is near 0.01; without a restart it would still be
  // above 0.2.
  Step();
  EXPECT_LT(TapTime(), 0.05f) << "played from its start, not where it was";
}

TEST_F(TutorialFingerTest, HidingTheDriverDuringTheRestEndsTheRest) {
  Step();
  Tap(kFirst);
  // No frame runs between the two switches, so the rest is ended and the finger hidden by the
  // switching itself, not by time passing.
  driver->gameObject().SetActive(false);
  driver->gameObject().SetActive(true);
  EXPECT_TRUE(driver->canShow);
  EXPECT_FALSE(Shown());
  Tap(kSecond);
  EXPECT_TRUE(Shown());
  ExpectAt(Tip(), kSecond);
}

TEST_F(TutorialFingerTest, AFingerNotAllowedToShowStaysHidden) {
  // This is the flag a rest clears, here cleared by hand before the driver's first frame. No rest
  // has begun, and the tap is still ignored.
  driver->canShow = false;
  Step();
  Tap(kFirst);
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialFingerTest, AFingerOnItsDriversOwnObjectIsRefusedRatherThanHidingTheDriver) {
  // Hiding this animator's object would switch off the driver too, and with it the component that
  // has to show the finger again. The check therefore expects an error in the log and an active
  // driver.
  auto& own = driver->gameObject().AddComponent<engine::Animator>();
  driver->anim = &own;
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "put the finger on an object of its own"));
  EXPECT_TRUE(driver->gameObject().activeSelf());
}

}  // namespace
}  // namespace flockguard::test

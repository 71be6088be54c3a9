/*
 * Checks the patch of ground a camera sees, held as corner points, and the test of whether a point
 * lies in its lower band. The bound is cached: a frame step or an explicit recalculation refreshes
 * it from the camera, and the static reads return what was last worked out. Tests therefore step
 * the world before reading. The last cases pin down the errors thrown when the instance, the depth
 * mode or the camera is unusable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/camera_rig/screen_bound.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

// A camera 10 units above the origin looking straight down, screen top towards +z, on the
// 1080 x 1920 reference screen with a 60 degree field of view: the ground it sees spans
// z = +-10 tan 30 = +-5.7735 and x = +-5.7735 x 1080 / 1920 = +-3.2476. The band's top, at 0.85
// of the height, lies at z = -5.7735 + 0.85 x 11.547 = 4.0415.
class ScreenBoundTest : public engine::test::WorldTest {
 protected:
  ScreenBoundTest() {
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.transform().set_position({0, 10, 0});
    eye.transform().set_eulerAngles({90, 0, 0});
    camera = &eye.AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    bounds = &engine::GameObject::Create("Bounds").AddComponent<ScreenBound>();
    bounds->mainCamera = camera;
  }

  engine::Camera* camera = nullptr;
  ScreenBound* bounds = nullptr;
};

TEST_F(ScreenBoundTest, TheCornersLieWhereTheScreensCornersMeetTheGround) {
  // The first frame works out the bound; the reads below depend on it.
  Step();
  const Bound& bound = ScreenBound::GetBound();
  const float x = 3.2476f, bottom = -5.7735f, band = 4.0415f, top = 5.7735f;
  EXPECT_TRUE(Near(bound.leftDownBound, {-x, 0, bottom}, 1e-3f));
  EXPECT_TRUE(Near(bound.rightDownBound, {x, 0, bottom}, 1e-3f));
  // The scaled upper corners stop at the band's top, while the unscaled ones further down reach
  // the screen's own top edge.
  EXPECT_TRUE(Near(bound.leftUpBound, {-x, 0, band}, 1e-3f));
  EXPECT_TRUE(Near(bound.rightUpBound, {x, 0, band}, 1e-3f));
  EXPECT_TRUE(Near(bound.leftUpBoundUnscaled, {-x, 0, top}, 1e-3f));
  EXPECT_TRUE(Near(bound.rightUpBoundUnscaled, {x, 0, top}, 1e-3f));
}

TEST_F(ScreenBoundTest, TheBandRunsFromTheBottomToItsShareOfTheHeight) {
  // The near misses lie about 0.01 to 0.02 from an edge: x = -3.26 against -3.2476 and z = -5.79
  // against -5.7735 are outside, z = 4.03 against 4.0415 is inside. A change in the field of view,
  // the aspect or the band's share shifts these limits.
  struct Case {
    const char* name;
    Vector3 pos;
    bool inside;
  } const cases[] = {
      {"the centre", {0, 0, 0}, true},
      {"just beyond the left edge", {-3.26f, 0, 0}, false},
      {"just below the bottom", {0, 0, -5.79f}, false},
      {"just inside the band's top", {0, 0, 4.03f}, true},
      {"seen only in the upper 15 %", {0, 0, 5}, false},
      {"past the screen's top", {0, 0, 8}, false},
      {"height does not matter", {1, 50, 1}, true},
  };
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenBound::IsContainTopDown(c.pos), c.inside);
  }
  // Points exactly on the edges are the bound's own corners (a point half way along an edge is
  // on it only up to rounding): both ends of the left edge, the others of the band.
  const Bound& bound = ScreenBound::GetBound();
  // The edges count as inside. Using the stored corners avoids rounding that could push a computed
  // point across the line.
  EXPECT_TRUE(ScreenBound::IsContainTopDown(bound.leftDownBound)) << "the left edge's foot";
  EXPECT_TRUE(ScreenBound::IsContainTopDown(bound.leftUpBound)) << "the left edge's top";
  EXPECT_TRUE(ScreenBound::IsContainTopDown(bound.rightDownBound)) << "a corner";
  EXPECT_TRUE(ScreenBound::IsContainTopDown(bound.rightUpBound)) << "the band's top corner";
  // This corner has z = 5.7735, above the band's top at 4.0415.
  EXPECT_FALSE(ScreenBound::IsContainTopDown(bound.rightUpBoundUnscaled)) << "the screen's";
}

TEST_F(ScreenBoundTest, TheBoundFollowsTheCameraEveryFrame) {
  Step();
  EXPECT_FALSE(ScreenBound::IsContainTopDown({0, 0, 20}));
  camera->transform().set_position({0, 10, 20});
  // Moving the camera leaves the cached bound alone until the next frame. Afterwards the band runs
  // from z = 20 - 5.7735 = 14.2265 to 20 + 4.0415 = 24.0415, which takes in z = 20.
  EXPECT_FALSE(ScreenBound::IsContainTopDown({0, 0, 20})) << "read before the frame";
  Step();
  EXPECT_TRUE(ScreenBound::IsContainTopDown({0, 0, 20}));
  camera->transform().set_position({0, 10, 0});
  // The explicit call refreshes the bound without a frame in between.
  ScreenBound::RecalculateBound();
  EXPECT_TRUE(ScreenBound::IsContainTopDown({0, 0, 0})) << "recalculated at once";
}

TEST_F(ScreenBoundTest, WithoutAnInstanceEachReadSaysSo) {
  // The static functions work through this component, so destroying its object leaves them without
  // an instance.
  engine::DestroyImmediate(&bounds->gameObject());
  struct Case {
    const char* name;
    // Lambdas without captures convert to plain function pointers, which lets a table hold the
    // calls.
    void (*call)();
    const char* message;
  } const cases[] = {
      {"GetBound", [] { (void)ScreenBound::GetBound(); }, "Screen bound instacne not found"},
      {"IsContainTopDown", [] { (void)ScreenBound::IsContainTopDown({}); },
       "Screen bound instacne not found"},
      {"RecalculateBound", [] { ScreenBound::RecalculateBound(); },
       "Screen bound instance not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Reached when the call returns without throwing. An exception of another type passes the
      // handler and fails the test through GoogleTest.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      // The texts are compared character for character, and the reads and the recalculation use
      // different ones.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST_F(ScreenBoundTest, AnUndefinedDepthModeAndAMissingCameraAreNamed) {
  // The value 7 stands for no declared mode. std::out_of_range derives from std::logic_error, so
  // it is a different kind of error from the runtime errors of a missing instance or camera.
  bounds->cameraZOffsetMode = static_cast<ZOffsetMode>(7);
  EXPECT_THROW(ScreenBound::RecalculateBound(), std::out_of_range);
  // A valid mode is put back first, so that the next failure comes from the missing camera and not
  // from the mode.
  bounds->cameraZOffsetMode = ZOffsetMode::Value;
  bounds->mainCamera = nullptr;
  try {
    ScreenBound::RecalculateBound();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "ScreenBound of 'Bounds': _mainCamera is not set");
  }
}

}  // namespace
}  // namespace flockguard

// Making the level camera and linking the stations at the start of a level.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

using CameraSetupTest = CameraTest;

// The tests follow the controller from creating its camera to a level that is ready to play.
// SetupCamera copies the camera template and replaces an earlier copy, while StartLevel places
// that camera at the start station and links the stations in cameraPoints. Linking ties each
// trigger to its station and hides the trigger's renderer, so the renderer shows which stations
// the loop reached. The stations must be in cameraPoints before StartLevel is called.
TEST_F(CameraSetupTest, SetupCameraTwiceLeavesOneCamera) {
  controller->SetupCamera();
  const engine::Ref<engine::Camera> first = controller->CurCamera();
  ASSERT_TRUE(first);
  controller->SetupCamera();
  EXPECT_FALSE(first) << "the earlier camera is destroyed at once";
  ASSERT_NE(controller->CurCamera(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<engine::Camera>(true).size(), 1u);
  EXPECT_EQ(controller->CurCamera()->name(), "Level Camera(Clone)");
}

TEST_F(CameraSetupTest, ATemplateWithoutCameraIsRefusedAndTheOldCameraKept) {
  controller->SetupCamera();
  const engine::Ref<engine::Camera> first = controller->CurCamera();
  // The template is valid and holds one object, but that object has no Camera. The failure
  // therefore shows only once the template has been searched for the component.
  controller->cameraTemplate = std::make_shared<engine::Template>(
      "Empty",
      engine::Json::parse(R"({"template": "Empty", "objects": [{"id": "e", "name": "Nothing"}]})"));
  controller->SetupCamera();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "holds no Camera"), 1);
  // The old camera may be destroyed only after the new copy has proved usable; otherwise a bad
  // template would leave the level without a camera.
  EXPECT_EQ(controller->CurCamera(), first.get());
  EXPECT_EQ(world.Find("Nothing(Clone)"), nullptr) << "the broken copy is not left behind";
}

TEST_F(CameraSetupTest, InitializeCameraPlacesTheCameraAtTheStartStation) {
  CameraPoint& start = Station("Start", {.move = {1, 4, -6}, .look = {1, 0, 3}, .fov = 42});
  StartLevel(start);
  EXPECT_TRUE(Near(Eye().transform().position(), {1, 4, -6}));
  EXPECT_LT(AngleOffView({1, 0, 3}), 0.01f);
  EXPECT_FLOAT_EQ(Eye().fieldOfView, 42);
  // The start station's trigger is switched off because the camera already stands there.
  EXPECT_FALSE(start.CameraTrigger()->enabled());
  EXPECT_EQ(engine::TweenManager::Current().count(), 0u) << "zero-length tweens end at once";
}

// Stations 0, 1 and 3 are linked; the empty slot 2 ends the loop before station 3. Station 3's
// trigger is under it and finds it by itself; station 4's is not and stays unlinked.
TEST_F(CameraSetupTest, AnEmptySlotEndsTheLinkingOfStations) {
  CameraPoint& a = Station("A", {.triggerAt = {0, 0, 0}});
  CameraPoint& b = Station("B", {.triggerAt = {0, 0, 10}});
  CameraPoint& c = Station("C", {.triggerAt = {0, 0, 20}, .triggerUnderStation = true});
  CameraPoint& d = Station("D", {.triggerAt = {0, 0, 30}});
  // The null sits at index 2, so c and d follow it at indices 3 and 4 and are never reached by the
  // loop.
  controller->cameraPoints = {&a, &b, nullptr, &c, &d};
  StartLevel(a);

  for (CameraPoint* linked : {&a, &b}) {
    SCOPED_TRACE(linked->name());
    EXPECT_EQ(linked->CameraTrigger()->Point(), linked);
    EXPECT_FALSE(linked->CameraTrigger()->GetComponent<engine::Renderer>()->enabled());
  }
  for (CameraPoint* unlinked : {&c, &d}) {
    SCOPED_TRACE(unlinked->name());
    // A renderer that is still on shows that the loop did not get to this station. This holds for
    // c too, although its trigger knows its station.
    EXPECT_TRUE(unlinked->CameraTrigger()->GetComponent<engine::Renderer>()->enabled());
  }
  EXPECT_EQ(c.CameraTrigger()->Point(), &c);
  EXPECT_EQ(d.CameraTrigger()->Point(), nullptr);
}

TEST_F(CameraSetupTest, MarkersStandAtTheirTriggersExceptTheStartStations) {
  CameraPoint& a = Station("A", {.triggerAt = {0, 0, 0}});
  CameraPoint& b = Station("B", {.triggerAt = {3, 1, 12}});
  CameraPoint& c = Station("C", {.triggerAt = {-4, 2, 25}, .triggerUnderStation = true});
  controller->cameraPoints = {&a, &b, &c};
  StartLevel(a);

  EXPECT_FALSE(a.checkpointVisual->activeSelf());
  const struct {
    CameraPoint* station;
    // The marker takes x and z from the trigger but stands at height 0.5 whatever the trigger's
    // height: (3, 1, 12) gives (3, 0.5, 12), and (-4, 2, 25) gives (-4, 0.5, 25).
    Vector3 marker;
  } shown[] = {{&b, {3, 0.5f, 12}}, {&c, {-4, 0.5f, 25}}};
  for (const auto& expected : shown) {
    SCOPED_TRACE(expected.station->name());
    engine::GameObject& marker = *expected.station->checkpointVisual;
    EXPECT_TRUE(marker.activeInHierarchy());
    EXPECT_TRUE(Near(marker.transform().position(), expected.marker));
    // The position above is in world space, yet the marker hangs under the trigger, so it belongs
    // to the trigger and not directly to the station.
    EXPECT_EQ(marker.transform().parent(), &expected.station->CameraTrigger()->transform());
  }
}

TEST_F(CameraSetupTest, ControllerStartMakesTheFollowPointWhenNoneIsSet) {
  // No level is started here. A single frame is enough for the controller to make its own follow
  // point.
  Step();
  ASSERT_TRUE(controller->followingPoint);
  EXPECT_EQ(controller->followingPoint->gameObject().name(), "Camera Follow");
  EXPECT_TRUE(controller->Following().empty());
}

}  // namespace
}  // namespace flockguard::test

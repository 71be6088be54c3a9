/*
 * Builds the smallest scene in which a camera controller can travel between stations: a session
 * object, stations with their points and triggers, and units to be found. The constructor makes
 * the controller and its camera template, tests add stations, and StartLevel then runs the camera
 * steps by hand. Stations must exist before StartLevel, which takes one as the start.
 */
#include "tests/support/game/camera_fixture.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "game/session/session.h"
#include "game/units/unit.h"
#include "game/units/unit_info.h"

namespace flockguard::test {

using engine::GameObject;
using engine::Vector3;

CameraTest::CameraTest() {
  cameraTemplate = std::make_shared<engine::Template>(
      "Level Camera", engine::Json::parse(R"({"template": "Level Camera", "objects": [
          {"id": "camera", "name": "Level Camera",
           "components": [{"type": "Camera", "fields": {"fieldOfView": 60}}]}]})"));
  GameObject& hub = world.CreateGameObject("Session");
  controller = &hub.AddComponent<CameraController>();
  controller->cameraTemplate = cameraTemplate;
  session = &hub.AddComponent<Session>();
  session->cameraController = controller;
  // Disabled before any frame is stepped, so the Step in StartLevel does not start the session and
  // repeat the camera steps.
  session->set_enabled(false);
}

// The station object stays at the origin, and its points are placed in world coordinates, so the
// layout's numbers can be read as scene positions.
CameraPoint& CameraTest::Station(const std::string& name, const StationLayout& layout) {
  GameObject& object = world.CreateGameObject(name);
  auto& station = object.AddComponent<CameraPoint>();
  station.movePoint = &world.CreateGameObject(name + " Move", &object.transform()).transform();
  station.movePoint->set_position(layout.move);
  station.rotatePoint = &world.CreateGameObject(name + " Look", &object.transform()).transform();
  station.rotatePoint->set_position(layout.look);
  station.followingForUnits = layout.follow;
  station.moveTime = layout.moveTime;
  station.rotateTime = layout.rotateTime;
  station.fov = layout.fov;
  station.fovDuration = layout.fovDuration;

  GameObject& volume = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
  volume.set_name(name + " Trigger");
  if (layout.triggerUnderStation) volume.transform().SetParent(&object.transform());
  // Set after the optional parenting, so triggerAt is a world position in both layouts.
  volume.transform().set_position(layout.triggerAt);
  volume.AddComponent<engine::BoxCollider>();
  station.cameraTrigger = &volume.AddComponent<CameraTriggerPoint>();

  GameObject& marker = world.CreateGameObject(name + " Marker");
  marker.transform().set_position({-50, 0.5f, -50});
  station.checkpointVisual = &marker;
  return station;
}

// The start station has to be assigned before the setup calls, and the closing frame lets
// components run their start callbacks.
void CameraTest::StartLevel(CameraPoint& start) {
  controller->startPoint = &start;
  controller->SetupCamera();
  controller->InitializeCamera();
  Step();
}

// Only the direction to the point counts, not its distance: from the origin looking along +z, the
// point (10, 0, 10) gives 45 degrees. Call it after StartLevel, because Eye() dereferences the
// controller's current camera.
float CameraTest::AngleOffView(const Vector3& point) const {
  const engine::Transform& eye = Eye().transform();
  return engine::Angle(eye.forward(), point - eye.position());
}

Unit& CameraTest::MakeUnit(const std::string& name, bool player, const Vector3& position) {
  GameObject& object = world.CreateGameObject(name);
  object.transform().set_position(position);
  object.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  object.AddComponent<engine::BoxCollider>().set_size(Vector3(0.5f));
  auto& unit = object.AddComponent<Unit>();
  // Walking and registering need a whole level; these tests only need the unit to be found.
  unit.set_enabled(false);
  // Each unit gets its own info, so setting the side of one leaves the others unchanged.
  unit.unitInfo = std::make_shared<UnitInfo>();
  unit.unitInfo->isPlayerUnit = player;
  return unit;
}

}  // namespace flockguard::test

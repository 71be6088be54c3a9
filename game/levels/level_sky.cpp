/*
 * Puts a level's gradient sky on the main camera: Apply finds or adds its Skybox, copies the
 * colours and exponent, and switches the camera to clearing with it.
 */
#include "game/levels/level_sky.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/skybox.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelSky) {
  type.Field("TopColor", &LevelSky::topColor)
      .Field("HorizonColor", &LevelSky::horizonColor)
      .Field("BottomColor", &LevelSky::bottomColor)
      .Field("Exponent", &LevelSky::exponent);
}

void LevelSky::Apply() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    engine::Log::Warning("A level's sky finds no main camera; the level is drawn without it");
    return;
  }
  engine::GameObject& eye = camera->gameObject();
  auto* sky = eye.GetComponent<engine::Skybox>();
  // An existing Skybox is reused, so the next level's sky overwrites this one.
  if (sky == nullptr) sky = &eye.AddComponent<engine::Skybox>();
  sky->topColor = topColor;
  sky->horizonColor = horizonColor;
  sky->bottomColor = bottomColor;
  sky->exponent = exponent;
  // Clear does not undo this, so the camera keeps clearing to the sky after the level ends.
  camera->clearFlags = engine::CameraClearFlags::Skybox;
}

}  // namespace flockguard

/*
 * Copies a level's fog settings onto the main camera's Fog component when the level's additions
 * are applied.
 */
#include "game/levels/level_fog.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelFog) {
  type.Field("IsEnable", &LevelFog::isEnable)
      .Field("Color", &LevelFog::color)
      .Field("StartDistance", &LevelFog::startDistance)
      .Field("EndDistance", &LevelFog::endDistance);
}

void LevelFog::Apply() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    engine::Log::Warning("A level's fog finds no main camera; the level is drawn without it");
    return;
  }
  engine::GameObject& eye = camera->gameObject();
  auto* fog = eye.GetComponent<engine::Fog>();
  // Reusing the component lets each level overwrite the fog of the one before.
  if (fog == nullptr) fog = &eye.AddComponent<engine::Fog>();
  // A false isEnable is written too: this is how a level turns off fog left on by an earlier one.
  fog->set_enabled(isEnable);
  fog->color = color;
  fog->startDistance = startDistance;
  fog->endDistance = endDistance;
}

}  // namespace flockguard

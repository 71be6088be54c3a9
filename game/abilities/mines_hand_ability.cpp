/*
 * Carries one field of mines from press to release: a press with a full charge spawns it at the
 * hit point, a drag moves it, and a release tells it to place itself. spawnedField_ links these
 * steps; while it is empty, drag and release touch no field.
 */
#include "game/abilities/mines_hand_ability.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/abilities/mines_field.h"

namespace flockguard {

FG_DEFINE_TYPE(MinesHandAbility) {
  type.Field("minesFieldTemplate", &MinesHandAbility::minesFieldTemplate);
}

void MinesHandAbility::MousePointDownMove() {
  Ability::MousePointDownMove();
  // A field is only started with a full charge; otherwise the hand rests and keeps charging.
  if (!ChargeIsFull()) {
    // This takes the normal release path, so a field still held from an earlier press is placed
    // here as well.
    MousePointUpMove();
    return;
  }
  hit_ = GetHitInPointFromMouse(defaultLayers);
  if (!hit_.collider) return;
  // A field still held is reused, so a second press without a release between does not spawn
  // another.
  MinesField* field = spawnedField_ ? spawnedField_.get() : SpawnField(hit_.point);
  if (field != nullptr) field->transform().set_position(hit_.point);
}

void MinesHandAbility::MousePointDragMove() {
  Ability::MousePointDragMove();
  hit_ = GetHitInPointFromMouse(defaultLayers);
  MinesField* field = spawnedField_.get();
  const engine::Collider* ground = hit_.collider.get();
  if (field == nullptr || ground == nullptr) return;
  const auto* look = ground->gameObject().GetComponent<engine::Renderer>();
  // The field follows only onto hits with an enabled renderer; over an invisible collider it waits
  // at its last position.
  if (look != nullptr && look->enabled()) field->transform().set_position(hit_.point);
}

void MinesHandAbility::MousePointUpMove() {
  Ability::MousePointUpMove();
  if (MinesField* field = spawnedField_.get()) field->PlaceField();
  // The reference is cleared whether the field was armed or destroyed, so later drags cannot move
  // a laid field and the next press spawns a new one.
  spawnedField_.reset();
}

MinesField* MinesHandAbility::SpawnField(const engine::Vector3& point) {
  if (!minesFieldTemplate) {
    engine::Log::Error("MinesHandAbility on '{}': minesFieldTemplate is not set; no field is laid",
                       gameObject().name());
    return nullptr;
  }
  engine::GameObject* made =
      engine::Instantiate(*minesFieldTemplate, point, engine::kIdentityRotation);
  if (made == nullptr) return nullptr;
  MinesField* field = made->GetComponent<MinesField>();
  if (field == nullptr) {
    engine::Log::Error(
        "MinesHandAbility on '{}': template '{}' makes no MinesField; no field is laid",
        gameObject().name(), minesFieldTemplate->name());
    // The object already exists in the world by now, so it has to be destroyed or it would stay
    // behind with nothing keeping track of it.
    engine::Destroy(made);
    return nullptr;
  }
  spawnedField_ = field;
  return field;
}

}  // namespace flockguard

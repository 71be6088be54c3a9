/*
 * Keeps one verdict, canPlace_, in step with the look of the mines: trigger contacts switch both
 * through TurnMines, and PlaceField reads the verdict to arm the mines or destroy the field. Start
 * shows the mines as placeable but leaves them unarmed until PlaceField is called.
 */
#include "game/abilities/mines_field.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "game/hazards/mine.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(MinesField) {
  type.Field("mines", &MinesField::mines)
      .Method("TurnMines", &MinesField::TurnMines)
      .Method("PlaceField", &MinesField::PlaceField);
}

void MinesField::Start() {
  TurnMines(true);
  // Nothing goes off while the field is being dragged.
  for (const engine::Ref<Mine>& mine : mines) {
    if (Mine* live = mine.get()) live->activate = false;
  }
}

void MinesField::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& object = other.gameObject();
  if (object.GetComponent<Unit>() == nullptr && !object.isStatic()) TurnMines(false);
}

void MinesField::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().isStatic()) TurnMines(true);
}

void MinesField::TurnMines(bool active) {
  for (const engine::Ref<Mine>& mine : mines) {
    // A reference whose mine is gone is skipped, so the rest of the field still changes its look.
    if (Mine* live = mine.get()) live->SetActivateVisual(active);
  }
  canPlace_ = active;
}

void MinesField::PlaceField() {
  if (!canPlace_) {
    engine::Destroy(&gameObject());
    return;
  }
  TurnMines(true);
  for (const engine::Ref<Mine>& mine : mines) {
    if (Mine* live = mine.get()) live->activate = true;
  }
}

}  // namespace flockguard

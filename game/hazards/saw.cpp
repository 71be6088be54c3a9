/*
 * Kills destroyables that touch the blade while it is on. Trigger enter and stay both lead to Cut,
 * and logicEnabled gates the spin as well as the cutting. Start subscribes to the Scalable on the
 * same object, and its scale changes run CheckScale, which sets that flag.
 */
#include "game/hazards/saw.h"

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "game/units/destroyable.h"
#include "game/units/scalable.h"

namespace flockguard {

FG_DEFINE_TYPE(Saw) {
  type.Field("scaleForTurnOff", &Saw::scaleForTurnOff)
      .Field("rotateSpeed", &Saw::rotateSpeed)
      .Field("logicEnabled", &Saw::logicEnabled)
      .Field("onCut", &Saw::onCut)
      .Method("CheckScale", &Saw::CheckScale);
}

void Saw::Start() {
  scalable = GetComponent<Scalable>();
  if (Scalable* growth = scalable.get()) {
    // The listener holds a Ref, so a scale change that comes after the saw is gone does nothing.
    growth->onScaleChange.AddListener([self = engine::Ref<Saw>(this)](const engine::Argument&) {
      if (Saw* saw = self.get()) saw->CheckScale();
    });
  }
}

void Saw::Update() {
  if (logicEnabled) transform().Rotate(engine::Vector3(0, 0, rotateSpeed));
}

void Saw::OnTriggerEnter(engine::Collider& other) {
  Cut(other);
}

// Catches a unit that was already inside the volume when the blade came back on.
void Saw::OnTriggerStay(engine::Collider& other) {
  Cut(other);
}

void Saw::CheckScale() {
  // Lengths are compared and an equal one stops the blade: with scaleForTurnOff (1, 1, 1), about
  // 1.73, a scale of (0.9, 0.9, 0.9), about 1.56, turns it off.
  logicEnabled = engine::Magnitude(transform().localScale()) > engine::Magnitude(scaleForTurnOff);
}

void Saw::Cut(engine::Collider& other) {
  if (!logicEnabled) return;
  IDestroyable* victim = other.GetComponent<IDestroyable>();
  if (victim == nullptr || victim->IsDestroy()) return;
  victim->WhenDestroy(DieType::Traps);
  // Player units survive the blade: only a kill sounds.
  if (victim->IsDestroy()) onCut.Invoke();
}

}  // namespace flockguard

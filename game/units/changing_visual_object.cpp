#include "game/units/changing_visual_object.h"

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/shake_tweens.h"
#include "engine/tween/tween_manager.h"

namespace flockguard {
namespace {

constexpr const char* kShakeReady = "ShakeReady";
constexpr const char* kRestoreVisual = "ChangeVisualToDefault";

// Highlights only show at normal speed: slowed or frozen time (a popup) shows nothing.
bool AtNormalSpeed() {
  return engine::Time::timeScale() == 1.0f;
}

}  // namespace

FG_DEFINE_TYPE(ChangingVisualObject) {
  type.Field("render", &ChangingVisualObject::render)
      .Field("duration", &ChangingVisualObject::duration)
      .Field("strength", &ChangingVisualObject::strength)
      .Field("vibration", &ChangingVisualObject::vibration)
      .Field("randomness", &ChangingVisualObject::randomness)
      .Field("fadeOut", &ChangingVisualObject::fadeOut)
      .Field("defaultMaterial", &ChangingVisualObject::defaultMaterial)
      .Field("canChangeVisual", &ChangingVisualObject::canChangeVisual)
      .Field("canShake", &ChangingVisualObject::canShake)
      .Method("Shake", &ChangingVisualObject::Shake)
      .Method("ChangeVisualToDefault", &ChangingVisualObject::ChangeVisualToDefault);
}

void ChangingVisualObject::Start() {
  engine::Renderer* look = render.get();
  if (look == nullptr) {
    engine::Log::Warning("ChangingVisualObject '{}' has no renderer: it can shake but not change",
                         name());
    return;
  }
  // The renderer's own copy, so that colouring it later (a mine) survives a highlight.
  defaultMaterial = look->material();
}

void ChangingVisualObject::OnDisable() {
  // Timers stop with the object: leave it plain and ready instead of stuck mid-highlight.
  CancelInvoke(kShakeReady);
  CancelInvoke(kRestoreVisual);
  shake_.Complete();
  canShake = true;
  if (!canChangeVisual) ChangeVisualToDefault();
}

void ChangingVisualObject::Shake() {
  if (!AtNormalSpeed() || !canShake || !gameObject().activeInHierarchy()) return;
  if (!engine::TweenManager::HasCurrent()) return;
  shake_ = engine::DOShakeScale(transform(), duration, strength, vibration, randomness, fadeOut);
  canShake = false;
  Invoke(
      kShakeReady, [this] { canShake = true; }, duration);
}

void ChangingVisualObject::ChangeMaterial(std::shared_ptr<engine::Material> material) {
  if (!AtNormalSpeed() || !canChangeVisual || !gameObject().activeInHierarchy()) return;
  engine::Renderer* look = render.get();
  if (look == nullptr) return;
  if (!material) {
    engine::Log::Error("ChangingVisualObject '{}' was asked to wear no material; it keeps its own",
                       name());
    return;
  }
  // Called before Start ran (made this frame): what it wears now is what it goes back to.
  if (!defaultMaterial) defaultMaterial = look->material();
  // Shared, not owned: colouring the renderer's material later must not repaint the asset.
  look->set_sharedMaterial(std::move(material));
  canChangeVisual = false;
  Invoke(
      kRestoreVisual, [this] { ChangeVisualToDefault(); }, duration);
}

void ChangingVisualObject::ChangeVisualToDefault() {
  engine::Renderer* look = render.get();
  // Without a material taken yet (before Start) it still wears its own.
  if (look != nullptr && defaultMaterial) look->set_material(defaultMaterial);
  canChangeVisual = true;
}

}  // namespace flockguard

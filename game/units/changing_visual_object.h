#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace flockguard {

// A level object that shows it can be acted on: it shakes and wears another material for a
// moment when an ability that can act on it is selected. Nothing changes while time is slowed.
class ChangingVisualObject final : public engine::Behaviour {
  FG_REFLECTED(ChangingVisualObject, engine::Behaviour)

 public:
  void Start() override;
  void OnDisable() override;

  void Shake();
  void ChangeMaterial(std::shared_ptr<engine::Material> material);
  void ChangeVisualToDefault();

  engine::Ref<engine::Renderer> render;
  float duration = 0.7f;
  float strength = 2;
  int vibration = 5;
  float randomness = 90;
  bool fadeOut = false;
  std::shared_ptr<engine::Material> defaultMaterial;
  bool canChangeVisual = true;
  bool canShake = true;

 private:
  engine::TweenHandle shake_;
};

}  // namespace flockguard

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
}

namespace flockguard {

// An interface element shown and hidden through the canvas group of its object (one is added
// when the object has none).
class UIBehaviour : public engine::Behaviour {
  FG_REFLECTED(UIBehaviour, engine::Behaviour)

 public:
  void Awake() override;

  // Active: alpha 1 and pointer input blocked; inactive: alpha 0 and input passed through.
  void SetActive(bool isActive);
  engine::CanvasGroup& CanvasGroup();

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace flockguard

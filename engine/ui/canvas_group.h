#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Fades and switches off a whole subtree of the interface: alpha multiplies down the hierarchy,
// `interactable` and `blocksRaycasts` off on any group above an element turn them off for it.
class CanvasGroup final : public Behaviour {
  FG_REFLECTED(CanvasGroup, Behaviour)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // What the groups above and at `object` allow (disabled groups count for nothing).
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectAt(const GameObject& object);
};

}  // namespace engine

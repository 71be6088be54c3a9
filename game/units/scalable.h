#pragma once

#include "engine/core/callback_list.h"
#include "engine/math/types.h"
#include "game/units/interactable.h"

namespace flockguard {

// An object the scale gun grows or shrinks, between two scales. Its scale events are for code
// (units and saws listen at run time); designers wire onInteract instead.
class Scalable final : public Interactable {
  FG_REFLECTED(Scalable, Interactable)

 public:
  // Adds `scaleStrange` to each axis of the own scale, snapping to the limits by length.
  void ChangeScale(float scaleStrange);

  engine::Vector3 minScale{0.5f, 0.5f, 0.5f};
  engine::Vector3 maxScale{2, 2, 2};

  engine::CallbackList onScaleChange;
  engine::CallbackList onScaleMin;
  engine::CallbackList onScaleMax;
};

}  // namespace flockguard

#pragma once

#include "engine/core/game_object.h"
#include "game/units/die_type.h"

namespace flockguard {

// Everything traps, weapons and destroying triggers can kill. Implemented by components, so it is
// found with GetComponent<IDestroyable>() on the object that was touched.
class IDestroyable {
 public:
  virtual bool IsDestroy() const = 0;
  virtual void set_IsDestroy(bool destroyed) = 0;
  virtual void WhenDestroy(DieType type) = 0;

 protected:
  ~IDestroyable() = default;
};

}  // namespace flockguard

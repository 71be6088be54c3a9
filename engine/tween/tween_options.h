#pragma once

#include "engine/reflect/enum_table.h"

namespace engine {

// What a tween does after each pass from start to end.
enum class LoopType {
  Restart,      // jump back to the start
  Yoyo,         // play backwards, then forwards again
  Incremental,  // carry on from the end by the same change
};
FG_ENUM(LoopType, Restart, Yoyo, Incremental)

// The frame stage that advances a tween. Independent of it, a tween may run on real time.
enum class UpdateType {
  Normal,  // after Update and the timers
  Late,    // after LateUpdate
  Fixed,   // once per fixed step
};
FG_ENUM(UpdateType, Normal, Late, Fixed)

// How a rotation tween given Euler end angles turns.
enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles themselves, so (0, 720, 0) spins twice
};
FG_ENUM(RotateMode, Fast, FastBeyond360)

}  // namespace engine

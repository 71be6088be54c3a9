#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// When the rig updates: once a frame after all other per-frame work, following the target's
// object (Placement), or once a physics step, following its rigid body (PhysicsBody).
enum class CameraMode { Placement, PhysicsBody };
FG_ENUM(CameraMode, Placement, PhysicsBody)

}  // namespace flockguard

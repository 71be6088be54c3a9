#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The camera's events on the bus, heard by name.
enum class CameraEM { StopShake, StartShake };
FG_ENUM(CameraEM, StopShake, StartShake)

}  // namespace flockguard

#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"
#include "game/views/float_range.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

// How far from its spawn point a floating text may appear, along each axis.
struct SpawnRanges {
  FG_RECORD(SpawnRanges)

  FloatRange x{-1.5f, 1.5f};
  FloatRange y{0, 0.5f};
  FloatRange z{-1.5f, 1.5f};
};

// What a FallingCounter spawns, and where.
struct SpawnParameters {
  FG_RECORD(SpawnParameters)

  // Its root carries a FallingText.
  std::shared_ptr<engine::Template> textTemplate;
  engine::Ref<engine::Transform> spawnPoint;
  SpawnRanges ranges;
};

}  // namespace flockguard

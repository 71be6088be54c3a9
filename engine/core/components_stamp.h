#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/game_object.h"

namespace engine {

// What a cache of an object's components checks to know it still holds. Components join at the
// end of their object's list and ids only grow, so the count and the id of the last one change
// whenever a component joins or leaves.
struct ComponentsStamp {
  std::size_t count = 0;
  std::uint64_t lastId = 0;

  static ComponentsStamp Of(const GameObject& object) {
    const std::size_t count = object.componentCount();
    return {count, count > 0 ? object.componentAt(count - 1).instanceId() : 0};
  }
  bool operator==(const ComponentsStamp&) const = default;
};

}  // namespace engine

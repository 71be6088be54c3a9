#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace flockguard {

// Finds the first entry of a growing position list that equals a position exactly (float ==, so
// 0 and -0 match and NaN matches nothing), in constant time instead of a scan of the list.
// Entries are recorded by index into the caller's list; the caller appends them in order.
class VertexPositionIndex {
 public:
  explicit VertexPositionIndex(std::size_t expected = 0);

  // The index of the first recorded entry of `positions` equal to `position`; when there is
  // none, records `candidate` (the index `position` is about to take) and returns it.
  int FindOrAdd(const std::vector<engine::Vector3>& positions, const engine::Vector3& position,
                int candidate);
  // The index of the first recorded entry equal to `position`, or -1.
  int Find(const std::vector<engine::Vector3>& positions, const engine::Vector3& position) const;

 private:
  struct Slot {
    int index = -1;
    std::uint32_t hash = 0;
  };
  void Grow();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace flockguard

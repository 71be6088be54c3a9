/*
 * Implements an open-addressing hash table with linear probing that maps positions to indices in a
 * list the caller owns. Slots hold just an index and a hash, so both lookups need that same list
 * to confirm a match. Entries are never removed, so an empty slot ends a search.
 */
#include "game/slicing/vertex_position_index.h"

#include <bit>

namespace flockguard {
namespace {

std::uint32_t BitsOf(float value) {
  // Equal floats must hash alike: -0 becomes 0.
  return std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value);
}

std::uint32_t HashOf(const engine::Vector3& position) {
  std::uint32_t h = BitsOf(position.x) * 0x9E3779B1u;
  h ^= BitsOf(position.y) * 0x85EBCA77u + (h << 6) + (h >> 2);
  h ^= BitsOf(position.z) * 0xC2B2AE3Du + (h << 6) + (h >> 2);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  return h;
}

}  // namespace

VertexPositionIndex::VertexPositionIndex(std::size_t expected) {
  // Stays a power of two so that hash & mask picks a slot; an expected 20 gives 64, the first size
  // not below 40.
  std::size_t capacity = 16;
  while (capacity < expected * 2)
    capacity *= 2;
  slots_.resize(capacity);
}

int VertexPositionIndex::FindOrAdd(const std::vector<engine::Vector3>& positions,
                                   const engine::Vector3& position, int candidate) {
  // Keeps at least half the slots empty, so probing ends: with 16 slots, the ninth entry first
  // grows the table to 32.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const std::uint32_t hash = HashOf(position);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.index < 0) {
      slot = {candidate, hash};
      ++used_;
      return candidate;
    }
    if (slot.hash == hash && positions[static_cast<std::size_t>(slot.index)] == position)
      return slot.index;
  }
}

int VertexPositionIndex::Find(const std::vector<engine::Vector3>& positions,
                              const engine::Vector3& position) const {
  const std::uint32_t hash = HashOf(position);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.index < 0) return -1;
    if (slot.hash == hash && positions[static_cast<std::size_t>(slot.index)] == position)
      return slot.index;
  }
}

void VertexPositionIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  // After the swap, old holds the former entries and slots_ the doubled empty table.
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.index < 0) continue;
    // The stored hash is enough to place an entry again, without the positions.
    std::size_t at = slot.hash & mask;
    while (slots_[at].index >= 0)
      at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace flockguard

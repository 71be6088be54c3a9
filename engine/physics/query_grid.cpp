/*
 * Builds the cell index of the collider grid. Add only collects entries; Finish counts the entries
 * of each cell, turns the counts into runs within one flat array and fills them in. Cells are
 * found through a hash table keyed by layer and cell coordinates. A search is valid only after
 * Finish, and Clear must come before a new round of Add.
 */
#include "engine/physics/query_grid.h"

#include <cmath>

namespace engine {

namespace query_grid_detail {
namespace {
constexpr int kFarthestCell = (1 << 18) - 1;

// Floors rather than truncates, so cells have equal width across zero: with cells of 4, -0.5 falls
// in cell -1 and 9 in cell 2. Far values are clamped before the cast, which would be undefined for
// a float beyond int; NaN ends in the lowest cell.
int CellOf(btScalar coordinate, btScalar cell) {
  const btScalar at = std::floor(coordinate / cell);
  if (!(at > -kFarthestCell)) return -kFarthestCell;
  if (!(at < kFarthestCell)) return kFarthestCell;
  return static_cast<int>(at);
}

// The slot comes from the low bits alone, so the high bits, where the layer sits, are folded down.
std::uint64_t Mix(std::uint64_t key) {
  key ^= key >> 31;
  key *= 0x9E3779B97F4A7C15ull;
  return key ^ (key >> 29);
}
}  // namespace
}  // namespace query_grid_detail

using query_grid_detail::CellOf;
using query_grid_detail::kFarthestCell;
using query_grid_detail::Mix;

void QueryGrid::Clear() {
  filed_.clear();
  for (int layer = 0; layer < 32; ++layer) {
    big_[layer].clear();
    byLayer_[layer].clear();
  }
  // With no layer marked, a search visits nothing until Finish has run.
  layers_ = 0;
}

void QueryGrid::Add(ColliderProxy& proxy, int layer, const btVector3& min, const btVector3& max) {
  filed_.push_back({&proxy, min, max, layer});
}

QueryGrid::Cells QueryGrid::CellsOf(const btVector3& min, const btVector3& max) {
  return {CellOf(min.x(), kCell), CellOf(min.y(), kCell), CellOf(min.z(), kCell),
          CellOf(max.x(), kCell), CellOf(max.y(), kCell), CellOf(max.z(), kCell)};
}

// Counted in 64 bits, as the largest box covers about 1.4e17 cells.
std::int64_t QueryGrid::CountOf(const Cells& cells) {
  return std::int64_t{cells.x1 - cells.x0 + 1} * (cells.y1 - cells.y0 + 1) *
         (cells.z1 - cells.z0 + 1);
}

// The offset makes coordinates run from 1 to 2^19 - 1, which fits 19 bits, so fields never overlap
// and keys are unique.
std::uint64_t QueryGrid::KeyOf(int layer, int x, int y, int z) {
  constexpr int kBits = 19;
  auto field = [](int cell) { return static_cast<std::uint64_t>(cell + kFarthestCell + 1); };
  return static_cast<std::uint64_t>(layer) << (3 * kBits) | field(x) << (2 * kBits) |
         field(y) << kBits | field(z);
}

QueryGrid::CellRange* QueryGrid::Find(std::uint64_t key) {
  // An empty table would make the mask wrap around.
  if (table_.empty()) return nullptr;
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
    CellRange& range = table_[slot];
    if (!range.used) return nullptr;
    if (range.key == key) return &range;
  }
}

// Needs a free slot to end its probing, which Finish provides by sizing the table.
QueryGrid::CellRange& QueryGrid::FindOrAdd(std::uint64_t key) {
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
    CellRange& range = table_[slot];
    if (!range.used) {
      range = {key, 0, 0, true};
      return range;
    }
    if (range.key == key) return range;
  }
}

void QueryGrid::Finish() {
  // Counts per cell first, then each cell's run of items.
  std::size_t filings = 0;
  for (std::uint32_t i = 0; i < filed_.size(); ++i) {
    const Filed& filed = filed_[i];
    byLayer_[filed.layer].push_back(i);
    layers_ |= 1u << filed.layer;
    const std::int64_t count = CountOf(CellsOf(filed.min, filed.max));
    if (count > kMostCells) {
      big_[filed.layer].push_back(i);
    } else {
      filings += static_cast<std::size_t>(count);
    }
  }
  // The table stays at most half full: 20 filings need 40 slots and get 64.
  std::size_t size = 16;
  while (size < 2 * filings)
    size *= 2;
  table_.assign(size, CellRange{});
  auto eachCell = [this](const Filed& filed, auto&& act) {
    const Cells cells = CellsOf(filed.min, filed.max);
    if (CountOf(cells) > kMostCells) return;
    for (int z = cells.z0; z <= cells.z1; ++z)
      for (int y = cells.y0; y <= cells.y1; ++y)
        for (int x = cells.x0; x <= cells.x1; ++x)
          act(FindOrAdd(KeyOf(filed.layer, x, y, z)));
  };
  for (const Filed& filed : filed_)
    eachCell(filed, [](CellRange& range) { ++range.count; });
  std::uint32_t start = 0;
  for (CellRange& range : table_) {
    if (!range.used) continue;
    range.start = start;
    start += range.count;
    // The count becomes the write position for the fill below and ends at its old value. Counts 2
    // and 3 give starts 0 and 2.
    range.count = 0;
  }
  items_.resize(start);
  for (std::uint32_t i = 0; i < filed_.size(); ++i) {
    eachCell(filed_[i], [this, i](CellRange& range) { items_[range.start + range.count++] = i; });
  }
  // Zero means not yet visited; the first search counts as 1.
  seen_.assign(filed_.size(), 0);
  query_ = 0;
}

}  // namespace engine

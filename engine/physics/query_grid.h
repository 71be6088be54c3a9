#pragma once

#include <LinearMath/btVector3.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

struct ColliderProxy;

// The colliders of the world sorted into cells of a uniform grid, one set of cells per layer, so
// that an overlap query visits only the layers it asks for and only its own neighbourhood. Each
// collider is filed under a box that is its object's box grown by a margin: the grid stays right
// until some box leaves its filed box, and the world builds it again then. Objects too big for a
// few cells go in a list of their layer that every query of the layer reads.
class QueryGrid {
 public:
  static constexpr btScalar kMargin = 0.5f;

  void Clear();
  // Files `proxy` under [min, max] in `layer`; Finish makes what was filed searchable.
  void Add(ColliderProxy& proxy, int layer, const btVector3& min, const btVector3& max);
  void Finish();

  // Calls visit(proxy) once for each collider of a layer of `layerMask` whose filed box meets
  // [min, max].
  template <typename Visit>
  void ForEach(std::uint32_t layerMask, const btVector3& min, const btVector3& max, Visit&& visit);

 private:
  static constexpr btScalar kCell = 4;
  static constexpr int kMostCells = 64;  // beyond this an object goes in its layer's big list
  struct Filed {
    ColliderProxy* proxy;
    btVector3 min, max;
    int layer;
  };
  struct CellRange {
    std::uint64_t key = 0;
    std::uint32_t start = 0;
    std::uint32_t count = 0;
    bool used = false;
  };
  struct Cells {
    int x0, y0, z0, x1, y1, z1;
  };

  static Cells CellsOf(const btVector3& min, const btVector3& max);
  static std::int64_t CountOf(const Cells& cells);
  static std::uint64_t KeyOf(int layer, int x, int y, int z);
  CellRange* Find(std::uint64_t key);
  CellRange& FindOrAdd(std::uint64_t key);

  std::vector<Filed> filed_;
  std::vector<std::uint32_t> big_[32];      // indices into filed_
  std::vector<std::uint32_t> byLayer_[32];  // every filed collider of the layer
  std::vector<CellRange> table_;            // open addressing, a power of two long
  std::vector<std::uint32_t> items_;        // indices into filed_, cell after cell
  std::vector<std::uint32_t> seen_;         // per filed collider: the query that last visited it
  std::uint32_t query_ = 0;
  std::uint32_t layers_ = 0;  // the layers anything is filed in
};

template <typename Visit>
void QueryGrid::ForEach(std::uint32_t layerMask, const btVector3& min, const btVector3& max,
                        Visit&& visit) {
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  auto offer = [&](std::uint32_t index) {
    Filed& filed = filed_[index];
    if (seen_[index] == query_) return;
    seen_[index] = query_;
    if (filed.min.x() > max.x() || filed.max.x() < min.x() || filed.min.y() > max.y() ||
        filed.max.y() < min.y() || filed.min.z() > max.z() || filed.max.z() < min.z())
      return;
    visit(*filed.proxy);
  };
  const Cells cells = CellsOf(min, max);
  for (std::uint32_t layers = layerMask & layers_; layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    // A query wider than the layer's crowd reads the crowd.
    if (CountOf(cells) > static_cast<std::int64_t>(byLayer_[layer].size())) {
      for (const std::uint32_t index : byLayer_[layer])
        offer(index);
      continue;
    }
    for (const std::uint32_t index : big_[layer])
      offer(index);
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
          const CellRange* range = Find(KeyOf(layer, x, y, z));
          if (range == nullptr) continue;
          for (std::uint32_t i = range->start; i < range->start + range->count; ++i)
            offer(items_[i]);
        }
      }
    }
  }
}

}  // namespace engine

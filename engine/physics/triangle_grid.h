#pragma once

#include <LinearMath/btVector3.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The triangles of a mesh sorted into a uniform grid of cells, made once per mesh shape, so that
// a query looks at the few triangles near it and stops at the first that answers it (Bullet's
// tree walk visits all of them every time).
class TriangleGrid {
 public:
  struct Triangle {
    btVector3 a, b, c;
  };

  explicit TriangleGrid(std::vector<Triangle> triangles);

  // Calls test(triangle) for each triangle whose cell meets the box [min, max] (each once),
  // those of the cell holding `near` first, until test returns true; returns whether one did.
  template <typename Test>
  bool Any(const btVector3& min, const btVector3& max, const btVector3& near, Test&& test) const;

 private:
  int CellIndex(int x, int y, int z) const { return (z * cells_[1] + y) * cells_[0] + x; }
  int Clamp(btScalar value, int axis) const;

  std::vector<Triangle> triangles_;
  btVector3 origin_{0, 0, 0};
  btScalar inverseCell_ = 1;
  int cells_[3] = {1, 1, 1};
  std::vector<std::uint32_t>
      cellStart_;  // triangles of cell i: items_[cellStart_[i], cellStart_[i+1])
  std::vector<std::uint32_t> items_;
  mutable std::vector<std::uint32_t> seen_;  // per triangle: the query that last tested it
  mutable std::uint32_t query_ = 0;
};

template <typename Test>
bool TriangleGrid::Any(const btVector3& min, const btVector3& max, const btVector3& near,
                       Test&& test) const {
  if (triangles_.empty()) return false;
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  auto visitCell = [&](int cell) {
    for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
      const std::uint32_t t = items_[i];
      if (seen_[t] == query_) continue;
      seen_[t] = query_;
      if (test(triangles_[t])) return true;
    }
    return false;
  };
  const int lo[3] = {Clamp(min.x(), 0), Clamp(min.y(), 1), Clamp(min.z(), 2)};
  const int hi[3] = {Clamp(max.x(), 0), Clamp(max.y(), 1), Clamp(max.z(), 2)};
  const int first = CellIndex(std::clamp(Clamp(near.x(), 0), lo[0], hi[0]),
                              std::clamp(Clamp(near.y(), 1), lo[1], hi[1]),
                              std::clamp(Clamp(near.z(), 2), lo[2], hi[2]));
  if (visitCell(first)) return true;
  for (int z = lo[2]; z <= hi[2]; ++z)
    for (int y = lo[1]; y <= hi[1]; ++y)
      for (int x = lo[0]; x <= hi[0]; ++x)
        if (visitCell(CellIndex(x, y, z))) return true;
  return false;
}

}  // namespace engine

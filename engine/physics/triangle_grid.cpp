/*
 * Sorts triangles into a uniform grid so that a lookup by position needs only nearby cells. Each
 * triangle's index is stored in every cell its bounding box touches, so it can appear in several.
 * The indices of cell c fill items_ from cellStart_[c] up to, but not including, cellStart_[c +
 * 1].
 */
#include "engine/physics/triangle_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enough cells for quick queries, few enough to keep the grid small.
constexpr int kMaxCells = 1 << 20;
}  // namespace

TriangleGrid::TriangleGrid(std::vector<Triangle> triangles)
    : triangles_(std::move(triangles)), seen_(triangles_.size(), 0) {
  if (triangles_.empty()) {
    // Two zeros describe a single cell with no entries.
    cellStart_.assign(2, 0);
    return;
  }
  btVector3 min = triangles_.front().a, max = min;
  btScalar edges = 0;
  for (const Triangle& t : triangles_) {
    for (const btVector3* p : {&t.a, &t.b, &t.c}) {
      min.setMin(*p);
      max.setMax(*p);
    }
    edges += (t.b - t.a).length() + (t.c - t.b).length() + (t.a - t.c).length();
  }
  // Cells about twice a typical edge wide, grown until the grid fits its budget.
  btScalar cell = std::max(btScalar(2) * edges / btScalar(3 * triangles_.size()), btScalar(1e-3));
  const btVector3 extent = max - min;
  auto count = [&](int axis) {
    return std::max(1, static_cast<int>(std::ceil(extent[axis] / cell)) + 1);
  };
  // The product is taken in double because three int counts could overflow before the budget
  // check.
  while (static_cast<double>(count(0)) * count(1) * count(2) > kMaxCells)
    cell *= 2;
  for (int axis = 0; axis < 3; ++axis)
    cells_[axis] = count(axis);
  origin_ = min;
  inverseCell_ = 1 / cell;

  // Counting sort of (cell, triangle) entries by cell.
  const int total = cells_[0] * cells_[1] * cells_[2];
  std::vector<std::uint32_t> counts(static_cast<std::size_t>(total) + 1, 0);
  auto forEachCell = [&](const Triangle& t, auto&& visit) {
    btVector3 lo = t.a, hi = t.a;
    lo.setMin(t.b);
    lo.setMin(t.c);
    hi.setMax(t.b);
    hi.setMax(t.c);
    for (int z = Clamp(lo.z(), 2); z <= Clamp(hi.z(), 2); ++z)
      for (int y = Clamp(lo.y(), 1); y <= Clamp(hi.y(), 1); ++y)
        for (int x = Clamp(lo.x(), 0); x <= Clamp(hi.x(), 0); ++x)
          visit(CellIndex(x, y, z));
  };
  for (const Triangle& t : triangles_)
    forEachCell(t, [&](int c) { ++counts[static_cast<std::size_t>(c) + 1]; });
  for (int c = 0; c < total; ++c)
    counts[static_cast<std::size_t>(c) + 1] += counts[static_cast<std::size_t>(c)];
  // Copied before the fill below, which advances counts as write positions. Cells holding 2, 0 and
  // 3 entries give starts 0, 2, 2, 5.
  cellStart_ = counts;
  items_.resize(counts.back());
  for (std::uint32_t i = 0; i < triangles_.size(); ++i)
    forEachCell(triangles_[i], [&](int c) { items_[counts[static_cast<std::size_t>(c)]++] = i; });
}

// Positions outside the grid go to the border cells. The negated comparison also sends NaN to cell
// 0.
int TriangleGrid::Clamp(btScalar value, int axis) const {
  const btScalar cell = (value - origin_[axis]) * inverseCell_;
  if (!(cell > 0)) return 0;
  return std::min(static_cast<int>(cell), cells_[axis] - 1);
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/types.h"

namespace bench {

// The plain reference for the cut's vertex index (see game/slicing/cut_mesh.h): every search
// scans the list from the start. The same result, at a cost that grows with the square of the
// mesh; the slicer benchmark measures the index against it and the cut's tests check it.
struct LinearScanSearch {
  static int Scan(const std::vector<engine::Vector3>& positions, const engine::Vector3& position,
                  int notFound) {
    const auto found = std::find(positions.begin(), positions.end(), position);
    return found == positions.end() ? notFound : static_cast<int>(found - positions.begin());
  }

  class Source {
   public:
    explicit Source(const std::vector<engine::Vector3>& positions) : positions_(positions) {}
    int first(int vertex) const {
      return Scan(positions_, positions_[static_cast<std::size_t>(vertex)], vertex);
    }

   private:
    const std::vector<engine::Vector3>& positions_;
  };

  class Side {
   public:
    explicit Side(const Source& /*source*/) {}
    static int FindOrAdd(const std::vector<engine::Vector3>& positions,
                         const engine::Vector3& position, int candidate, int /*sourceVertex*/) {
      return Scan(positions, position, candidate);
    }
  };
};

}  // namespace bench

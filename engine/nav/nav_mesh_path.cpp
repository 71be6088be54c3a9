/*
 * Measures a path by adding up the straight segments between neighbouring corners.
 */
#include "engine/nav/nav_mesh_path.h"

#include <glm/geometric.hpp>

namespace engine {

float NavMeshPath::length() const {
  float total = 0;
  // Starting at 1 gives 0 for paths with no corner or just one.
  for (std::size_t i = 1; i < corners_.size(); ++i)
    total += glm::distance(corners_[i - 1], corners_[i]);
  return total;
}

}  // namespace engine

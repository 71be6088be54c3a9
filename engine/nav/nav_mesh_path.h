#pragma once

#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // the path ends at the point of the mesh nearest to the target
  PathPartial,   // the target's polygon cannot be reached: the path ends as close as it gets
  PathInvalid,   // no mesh, or the start or the target is too far from any polygon
};

// Corners of a path over the navigation mesh, start and end included.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }
  // Sum of the corner-to-corner distances.
  float length() const;

 private:
  friend class DetourMesh;

  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine

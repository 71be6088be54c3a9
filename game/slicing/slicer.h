#pragma once

#include <array>

#include "engine/math/plane.h"

namespace engine {
class GameObject;
}

namespace flockguard {

// Cuts an object carrying a Sliceable in two along a plane given in the object's own
// coordinates, making two new physical objects of the halves. The cut object is left alone.
class Slicer {
 public:
  // [positive piece, negative piece], named after the cut object. Throws std::invalid_argument,
  // creating nothing, for an object without a Sliceable or without a mesh.
  static std::array<engine::GameObject*, 2> Slice(const engine::Plane& plane,
                                                  engine::GameObject& objectToCut);

 private:
  static engine::GameObject& CreateMeshSceneObject(const engine::GameObject& source);
};

}  // namespace flockguard

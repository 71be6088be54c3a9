#pragma once

#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace flockguard {

// One vertex of a jelly mesh on its spring towards the rest shape, in the object's own space.
class JellyVertex {
 public:
  JellyVertex(int index, const engine::Vector3& position)
      : vertexIndex(index), initialVertexPosition(position), currentVertexPosition(position) {}

  // Springs back towards the rest position.
  void UpdateVelocity(float bounceSpeed, float dt);
  // Pushes the vertex away from `worldPoint`, nearer ones harder.
  void ApplyPressureToVertex(const engine::Transform& objectTransform,
                             const engine::Vector3& worldPoint, float pressure, float dt);

  int vertexIndex;
  engine::Vector3 initialVertexPosition;
  engine::Vector3 currentVertexPosition;
  engine::Vector3 currentVelocity{0, 0, 0};
};

}  // namespace flockguard

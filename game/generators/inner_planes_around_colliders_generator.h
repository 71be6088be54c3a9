#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace flockguard {

// Walls round every rectangle placed under it, made when the scene starts: two halves on each
// side meeting in its middle, standing just outside the rectangle, `genHeight` high. The walls
// are colliders; their cubes are drawn only with `isNeedShowGeneratedMesh`.
class InnerPlanesAroundCollidersGenerator final : public engine::Behaviour {
  FG_REFLECTED(InnerPlanesAroundCollidersGenerator, engine::Behaviour)

 public:
  void Start() override;

  float genHeight = 5;
  bool isNeedShowGeneratedMesh = false;
  std::vector<engine::Ref<engine::GameObject>> colliderObjectsInside;

 private:
  void Surround(engine::Transform& rectangle);
};

}  // namespace flockguard

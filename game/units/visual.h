#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace flockguard {

// A unit's face; it smiles once the unit is safe.
class Visual final : public engine::Behaviour {
  FG_REFLECTED(Visual, engine::Behaviour)

 public:
  void SetSmile();

  engine::Ref<engine::Renderer> faceRenderer;
  std::shared_ptr<engine::Material> smileyFaceMaterial;
};

}  // namespace flockguard

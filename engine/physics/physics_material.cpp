/*
 * Registers a material's fields with the reflection system and combines the values of two surfaces
 * into one for their contact.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(PhysicsMaterial) {
  type.Field("friction", &PhysicsMaterial::friction)
      .Field("bounciness", &PhysicsMaterial::bounciness)
      .Field("frictionCombine", &PhysicsMaterial::frictionCombine)
      .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b,
                               PhysicsMaterialCombine modeB) {
  // The enum's order is the priority, so reordering it changes results: 0.6 with Average against
  // 0.2 with Minimum picks Minimum and gives 0.2.
  switch (std::max(modeA, modeB)) {
    case PhysicsMaterialCombine::Average:
      return (a + b) * 0.5f;
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace engine

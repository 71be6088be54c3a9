#pragma once

#include "engine/reflect/asset.h"
#include "engine/reflect/enum_table.h"

namespace engine {

// How the values of two touching colliders make the value of their contact.
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };
FG_ENUM(PhysicsMaterialCombine, Average, Minimum, Multiply, Maximum)

// Surface of a collider. An asset, so colliders share one by path
// ({"$asset": "materials/ice.json"}). When the two sides ask for different combine modes, the
// later one in the order Average, Minimum, Multiply, Maximum wins.
class PhysicsMaterial : public Asset {
  FG_REFLECTED(PhysicsMaterial, Asset)

 public:
  PhysicsMaterial() = default;
  PhysicsMaterial(float friction_, float bounciness_)
      : friction(friction_), bounciness(bounciness_) {}

  float friction = 0.6f;
  float bounciness = 0;  // 0 keeps no speed along the normal, 1 keeps all of it
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

  static float Combine(float a, PhysicsMaterialCombine modeA, float b,
                       PhysicsMaterialCombine modeB);
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/reflect/enum_table.h"

namespace engine {

class GameObject;
class Mesh;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
FG_ENUM(PrimitiveType, Cube, Sphere, Capsule, Cylinder, Plane, Quad)

// The built-in meshes, centred on the origin: a cube of side 1, a sphere of diameter 1, a capsule
// and a cylinder of height 2 and radius 0.5 along y, a 10 x 10 plane facing up (y) and a 1 x 1
// quad facing -z (towards a camera looking along +z). Each is made once and shared; take a
// copy (Mesh's copy constructor) before editing one.
class Primitives {
 public:
  static std::shared_ptr<Mesh> Get(PrimitiveType type);
  // An object with a MeshFilter holding the shared mesh and a MeshRenderer with the default
  // material.
  static GameObject& CreatePrimitive(PrimitiveType type);
};

}  // namespace engine

/*
 * Builds walls round each child rectangle that has a mesh. Surround first places eight holders at
 * the rectangle's corners, then measures the distances between them and stretches each one to the
 * middle of its side, so the placing has to be finished before the stretching starts. Last, the
 * rectangle's children get a common height and, unless they are to be shown, the cubes stop being
 * drawn.
 */
#include "game/generators/inner_planes_around_colliders_generator.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/generators/cube_addit.h"

namespace flockguard {

FG_DEFINE_TYPE(InnerPlanesAroundCollidersGenerator) {
  using G = InnerPlanesAroundCollidersGenerator;
  type.Field("genHeight", &G::genHeight)
      .Field("isNeedShowGeneratedMesh", &G::isNeedShowGeneratedMesh);
}

namespace {
using P = CubeAddit::CubePivotPoint;

enum class Stretch { AlongZ, AlongX };

struct Piece {
  const char* prefix;
  std::vector<P> pivots;
  float x, z;  // the corner it stands at, in extents
  Stretch stretch;
};

// Go by x and z rather than by the prefix: LeftUp stands at z -1, but UpLeft at z 1. The two
// halves of a side share the first word of their prefix.
const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces = {
      {"LeftUp", {P::BACK, P::DOWN, P::RIGHT}, -1, -1, Stretch::AlongZ},
      {"LeftDown", {P::FORWARD, P::DOWN, P::RIGHT}, -1, 1, Stretch::AlongZ},
      {"UpLeft", {P::BACK, P::LEFT, P::DOWN}, -1, 1, Stretch::AlongX},
      {"UpRight", {P::BACK, P::RIGHT, P::DOWN}, 1, 1, Stretch::AlongX},
      {"RightUp", {P::BACK, P::DOWN, P::LEFT}, 1, -1, Stretch::AlongZ},
      {"RightDown", {P::FORWARD, P::DOWN, P::LEFT}, 1, 1, Stretch::AlongZ},
      {"DownLeft", {P::FORWARD, P::LEFT, P::DOWN}, -1, -1, Stretch::AlongX},
      {"DownRight", {P::FORWARD, P::RIGHT, P::DOWN}, 1, -1, Stretch::AlongX}};
  return pieces;
}
}  // namespace

void InnerPlanesAroundCollidersGenerator::Start() {
  // The walls join the rectangles' children: walk a copy.
  std::vector<engine::Transform*> rectangles;
  for (std::size_t i = 0; i < transform().childCount(); ++i)
    rectangles.push_back(&transform().GetChild(i));
  for (engine::Transform* rectangle : rectangles) {
    auto* filter = rectangle->gameObject().GetComponent<engine::MeshFilter>();
    if (filter != nullptr && filter->sharedMesh() != nullptr) Surround(*rectangle);
  }
}

// Needs a rectangle with a MeshFilter and a shared mesh; Start checks both before calling.
void InnerPlanesAroundCollidersGenerator::Surround(engine::Transform& rectangle) {
  const engine::Vector3 extents =
      rectangle.gameObject().GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().extents;
  // Keyed by prefix because the measuring below looks four pieces up by name: a prefix renamed in
  // the table must be renamed there too.
  std::map<std::string, engine::Transform*> made;
  for (const Piece& piece : Pieces()) {
    engine::GameObject& holder =
        CubeAddit::CreateCubeWithPivotPos(CubeAddit::CreateMultiPivotsByList(piece.pivots));
    holder.set_name(std::string(piece.prefix) + "GenCollider");
    holder.transform().set_position(
        rectangle.TransformPoint({piece.x * extents.x, 0, piece.z * extents.z}));
    holder.transform().SetParent(&rectangle, true);
    colliderObjectsInside.emplace_back(&holder);
    made[piece.prefix] = &holder.transform();
  }
  // Each half reaches the middle of its side (the unit cube is 1 long on every axis).
  const float d = std::fabs(made["LeftUp"]->position().z - made["LeftDown"]->position().z) * 0.5f;
  // For an unscaled, unrotated rectangle with extents 5 in x and 3 in z, d is |-3 - 3| * 0.5 = 3
  // and e is |-5 - 5| * 0.5 = 5.
  const float e = std::fabs(made["UpLeft"]->position().x - made["UpRight"]->position().x) * 0.5f;
  for (const Piece& piece : Pieces()) {
    engine::Transform& wall = *made[piece.prefix];
    engine::Vector3 scale = wall.localScale();
    if (piece.stretch == Stretch::AlongZ) {
      // Multiplied, not assigned, so that the scale the holder has under its parent is kept.
      scale.z *= d;
    } else {
      scale.x *= e;
    }
    wall.set_localScale(scale);
  }
  // Runs over all the rectangle's children, so those placed by hand get the height too.
  for (std::size_t i = 0; i < rectangle.childCount(); ++i) {
    engine::Transform& child = rectangle.GetChild(i);
    engine::Vector3 scale = child.localScale();
    scale.y = genHeight;
    child.set_localScale(scale);
    if (isNeedShowGeneratedMesh) continue;
    // Children without a cube are the designer's own: their looks stay.
    for (std::size_t j = 0; j < child.childCount(); ++j) {
      engine::GameObject& cube = child.GetChild(j).gameObject();
      if (cube.name() != "Cube") continue;
      // Only the drawing stops; the cube's collider is left as it is.
      if (auto* renderer = cube.GetComponent<engine::Renderer>()) renderer->set_enabled(false);
    }
  }
}

}  // namespace flockguard

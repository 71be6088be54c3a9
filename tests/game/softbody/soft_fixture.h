#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world and a small mesh: the eight corners of a cube of side 2 round its centre, and one more
// vertex at the centre.
class SoftTest : public engine::test::WorldTest {
 protected:
  template <typename Effect>
  Effect& Soft(const engine::Vector3& position) {
    engine::GameObject& object = world.CreateGameObject("Soft");
    object.SetActive(false);
    object.transform().set_position(position);
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> vertices;
    for (float x : {-1.f, 1.f})
      for (float y : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
          vertices.emplace_back(x, y, z);
    vertices.emplace_back(0, 0, 0);
    mesh->set_vertices(vertices);
    mesh->set_triangles({0, 1, 2, 1, 3, 2});
    object.AddComponent<engine::MeshFilter>().set_sharedMesh(mesh);
    auto& effect = object.AddComponent<Effect>();
    return effect;
  }

  // A hit at `point` (world) coming along `into` (the normal points into the object).
  static engine::Collision Hit(const engine::Vector3& point, const engine::Vector3& into) {
    engine::Collision hit;
    hit.contacts.push_back({point, into, 0});
    return hit;
  }
};

}  // namespace flockguard::test

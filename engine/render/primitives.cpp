/*
 * Builds the built-in meshes in code and hands out one shared instance of each. A maker fills a
 * Builder with vertices and index triples, then Finish moves the arrays into a Mesh and has its
 * bounds and tangents worked out. The round shapes pass a profile to Revolve, and the cylinder
 * closes its open ends with Cap. The shapes share one convention, left-handed axes with front
 * faces wound clockwise, so a new shape has to follow it too. Get runs the makers once, and
 * CreatePrimitive puts a result on a new object.
 */
#include "engine/render/primitives.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends quads and triangles, keeping indices relative to the mesh being built.
struct Builder {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // Returns the new vertex's index for use in Quad. The three attribute arrays grow together, so
  // one index is good for all of them.
  int Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texcoord);
    return static_cast<int>(vertices.size()) - 1;
  }
  // a, b, c, d clockwise seen from the front.
  void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }

  // Moves the arrays out, so a Builder serves one mesh. Bounds and tangents come last because they
  // depend on the data set before them.
  std::shared_ptr<Mesh> Finish(const char* meshName) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = meshName;
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateBounds();
    mesh->RecalculateTangents();
    return mesh;
  }
};

std::shared_ptr<Mesh> MakeCube() {
  Builder b;
  // Each face: its normal and two axes (right, up) as seen from outside.
  struct Face {
    Vector3 normal, right, up;
  };
  // In each row cross(right, up) is minus the normal: for the first, x cross y gives +z against a
  // normal of -z. A row that broke this would wind its face the wrong way round.
  const std::array<Face, 6> faces{{{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                   {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                   {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};
  for (const Face& f : faces) {
    const Vector3 c = f.normal * 0.5f;
    // Faces share no corners, since each needs its own normal and uv: 6 faces of 4 give 24
    // vertices.
    const int v0 = b.Add(c - f.right * 0.5f - f.up * 0.5f, f.normal, {0, 0});
    const int v1 = b.Add(c - f.right * 0.5f + f.up * 0.5f, f.normal, {0, 1});
    const int v2 = b.Add(c + f.right * 0.5f + f.up * 0.5f, f.normal, {1, 1});
    const int v3 = b.Add(c + f.right * 0.5f - f.up * 0.5f, f.normal, {1, 0});
    b.Quad(v0, v1, v2, v3);
  }
  return b.Finish("Cube");
}

// A surface of revolution about y: `profile(t)` gives (radius, height, normal radial, normal y)
// for t from 0 (bottom) to 1 (top).
template <typename Profile>
void Revolve(Builder& b, int rings, int segments, Profile profile) {
  const int first = static_cast<int>(b.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rings);
    const Vector4 p = profile(t);
    // Runs to `segments` inclusive: the last column repeats the first one's position with u = 1
    // instead of 0, so the texture does not run backwards across the closing strip. 24 segments
    // make 25 vertices a row.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2.0f * kPi;
      // Left-handed: going round clockwise seen from above (+y) is +x after +z.
      const float sx = std::sin(angle), cz = std::cos(angle);
      b.Add({p.x * sx, p.y, p.x * cz}, glm::normalize(Vector3(p.z * sx, p.w, p.z * cz)), {u, t});
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const int lower = first + r * stride + s;
      const int upper = lower + stride;
      // Seen from outside, the next column lies to the left, so this goes lower right, lower left,
      // upper left, upper right: clockwise. Where a row shrinks to a pole, one of the two
      // triangles has no area.
      b.Quad(lower, lower + 1, upper + 1, upper);
    }
  }
}

std::shared_ptr<Mesh> MakeSphere() {
  Builder b;
  Revolve(b, 16, 24, [](float t) {
    const float polar = kPi * (t - 0.5f);  // -90 to 90 degrees
    // On a unit sphere the position is also the normal, so both come from the same pair and only
    // the position is halved.
    const float radius = std::cos(polar), height = std::sin(polar);
    return Vector4(radius * 0.5f, height * 0.5f, radius, height);
  });
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule() {
  Builder b;
  // Half the rings per hemisphere, the cylinder between y = -0.5 and 0.5 spans one ring.
  constexpr int kCapRings = 8;
  // Rows 0 to 8 form the lower hemisphere and 9 to 17 the upper one; rows 8 and 9 both have polar
  // 0, at y = -0.5 and 0.5. Row 4 gives polar -45 degrees, radius 0.354 and y = -0.854. As v
  // follows the row and not the height, the straight side gets only 1/17 of the texture.
  Revolve(b, kCapRings * 2 + 1, 24, [](float t) {
    const float ring = t * (kCapRings * 2 + 1);
    if (ring <= kCapRings) {
      const float polar = kPi * 0.5f * (ring / kCapRings - 1.0f);
      return Vector4(0.5f * std::cos(polar), -0.5f + 0.5f * std::sin(polar), std::cos(polar),
                     std::sin(polar));
    }
    const float polar = kPi * 0.5f * ((ring - kCapRings - 1) / kCapRings);
    return Vector4(0.5f * std::cos(polar), 0.5f + 0.5f * std::sin(polar), std::cos(polar),
                   std::sin(polar));
  });
  return b.Finish("Capsule");
}

// A fan of radius 0.5 around a centre vertex. The rim has vertices of its own because its normals
// point along y, not outwards like the side's.
void Cap(Builder& b, float y, int segments) {
  const Vector3 normal(0, y > 0 ? 1.0f : -1.0f, 0);
  const int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
    b.Add({0.5f * std::sin(angle), y, 0.5f * std::cos(angle)}, normal,
          {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
  }
  for (int s = 0; s < segments; ++s) {
    const int a = centre + 1 + s;
    // Growing angles run clockwise seen from above, so the lower cap swaps the two rim vertices to
    // face down.
    if (y > 0) {
      b.triangles.insert(b.triangles.end(), {centre, a, a + 1});
    } else {
      b.triangles.insert(b.triangles.end(), {centre, a + 1, a});
    }
  }
}

std::shared_ptr<Mesh> MakeCylinder() {
  Builder b;
  Revolve(b, 1, 24, [](float t) { return Vector4(0.5f, t * 2.0f - 1.0f, 1.0f, 0.0f); });
  Cap(b, 1.0f, 24);
  Cap(b, -1.0f, 24);
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MakePlane() {
  Builder b;
  constexpr int kCells = 10;
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      const float u = static_cast<float>(x) / kCells, v = static_cast<float>(z) / kCells;
      b.Add({u * 10.0f - 5.0f, 0, v * 10.0f - 5.0f}, {0, 1, 0}, {u, v});
    }
  }
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      // Rows hold 11 vertices: the cell at x = 2, z = 1 has a = 13 and corners 13, 24, 25, 14,
      // clockwise from above.
      const int a = z * (kCells + 1) + x;
      b.Quad(a, a + kCells + 1, a + kCells + 2, a + 1);
    }
  }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
  Builder b;
  const Vector3 n(0, 0, -1);
  const int v0 = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  const int v1 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  const int v2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  const int v3 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  b.Quad(v0, v1, v2, v3);
  return b.Finish("Quad");
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Get(PrimitiveType type) {
  // Made together on the first call. The enum's value is the index, so this order must match
  // PrimitiveType; at() throws for a value outside the list.
  static const std::array<std::shared_ptr<Mesh>, 6> meshes{
      MakeCube(), MakeSphere(), MakeCapsule(), MakeCylinder(), MakePlane(), MakeQuad()};
  return meshes.at(static_cast<std::size_t>(type));
}

GameObject& Primitives::CreatePrimitive(PrimitiveType type) {
  GameObject& object = GameObject::Create(std::string(EnumName(type)));
  object.AddComponent<MeshFilter>().set_sharedMesh(Get(type));
  object.AddComponent<MeshRenderer>();
  return object;
}

}  // namespace engine

// A level's physics load through PhysicsWorld beside the same work done with Bullet's plain
// calls (contactTest and rayTest with a new callback each time), with the ratios printed at the
// end of the run.
//
// Level: 1,000 kinematic units walking on a 20,000-triangle ground mesh among 500 static boxes;
// every frame each unit moves, asks for what lies within 0.4 m and within 5 m, then the world
// steps once. Rays: 10,000 casts of up to 50 m against 1,000 static colliders.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/run_with_comparisons.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/triangle_mesh_collider.h"

namespace {

using engine::Vector3;

constexpr int kUnits = 1000;
constexpr int kBoxes = 500;
constexpr int kGridCells = 100;  // 100 × 100 cells × 2 triangles = 20,000 triangles
constexpr float kLevelSize = 200;
constexpr float kUnitRadius = 0.3f;
// This exceeds kUnitRadius, so a sphere placed at a unit's own centre overlaps that unit too. A
// neighbour counts once its centre is within 0.4 + 0.3 = 0.7 m.
constexpr float kNearRadius = 0.4f;
constexpr float kFarRadius = 5;
constexpr float kStep = 0.02f;
constexpr int kRays = 10000;
constexpr int kRayTargets = 1000;
constexpr float kRayLength = 50;

float GroundHeight(float x, float z) {
  return 0.3f * std::sin(x * 0.15f) * std::cos(z * 0.12f);
}

// Three consecutive indices make one triangle. They point into `vertices`, so a corner shared by
// several cells is stored once.
struct GroundMesh {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;
};

// Built on the first call and then shared by both sides, which ask for it before their timed
// loops. Cells are 200 / 100 = 2 m wide, and the 101 × 101 corners give 10,201 vertices.
const GroundMesh& Ground() {
  static const GroundMesh mesh = [] {
    GroundMesh m;
    const float cell = kLevelSize / kGridCells;
    for (int z = 0; z <= kGridCells; ++z) {
      for (int x = 0; x <= kGridCells; ++x) {
        const float px = -kLevelSize / 2 + static_cast<float>(x) * cell;
        const float pz = -kLevelSize / 2 + static_cast<float>(z) * cell;
        m.vertices.emplace_back(px, GroundHeight(px, pz), pz);
      }
    }
    // Rows of z follow one another, each holding kGridCells + 1 = 101 corners, in the order the
    // loops above add them: at(3, 2) = 2 * 101 + 3 = 205.
    const auto at = [](int x, int z) {
      return static_cast<std::uint32_t>(z * (kGridCells + 1) + x);
    };
    for (int z = 0; z < kGridCells; ++z) {
      for (int x = 0; x < kGridCells; ++x) {
        // Both triangles of a cell run in the same winding, with normals pointing up (+y). Cell
        // (0, 0) gives 0, 101, 102 and 0, 102, 1.
        m.indices.insert(m.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
        m.indices.insert(m.indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
      }
    }
    return m;
  }();
  return mesh;
}

// Where things stand, the same for both sides.
struct Layout {
  std::vector<Vector3> boxes, boxSizes, units;
  std::vector<Vector3> rayTargets;
  // Half an edge for a box, the radius for a sphere: from 0.25 to 1.5.
  std::vector<float> rayTargetSizes;
  std::vector<Vector3> rayFrom, rayDirection;
};

// One layout, made on first use from a fixed seed, serves every benchmark here. Adding, removing
// or reordering a draw shifts everything placed after it and so changes the measured load.
const Layout& Place() {
  static const Layout layout = [] {
    Layout l;
    std::mt19937 random(12345);
    // Positions stay 10 m inside the ground's edge, from -90 to 90. The factor of 0.4 applied to
    // units below narrows that to -36 to 36.
    std::uniform_real_distribution<float> spot(-kLevelSize / 2 + 10, kLevelSize / 2 - 10);
    std::uniform_real_distribution<float> size(0.5f, 3);
    for (int i = 0; i < kBoxes; ++i) {
      const float x = spot(random), z = spot(random);
      const Vector3 s(size(random), size(random), size(random));
      // The position is the box's centre, so half the height is added to put its bottom at ground
      // level under that centre. A box 2 m tall has its centre 1 m above the ground.
      l.boxes.emplace_back(x, GroundHeight(x, z) + s.y / 2, z);
      l.boxSizes.push_back(s);
    }
    for (int i = 0; i < kUnits; ++i) {
      const float x = spot(random) * 0.4f, z = spot(random) * 0.4f;  // crowded in the middle
      l.units.emplace_back(x, GroundHeight(x, z) + kUnitRadius, z);
    }
    std::uniform_real_distribution<float> area(-50, 50), height(0, 4), unit(-1, 1);
    for (int i = 0; i < kRayTargets; ++i) {
      l.rayTargets.emplace_back(area(random), height(random), area(random));
      l.rayTargetSizes.push_back(size(random) * 0.5f);
    }
    for (int i = 0; i < kRays; ++i) {
      l.rayFrom.emplace_back(area(random), height(random), area(random));
      // The vertical part is cut to a fifth, which keeps rays mostly level, as their targets stand
      // in a layer only 4 m high.
      Vector3 d(unit(random), unit(random) * 0.2f, unit(random));
      // Unit length makes kRayLength a distance in metres on both sides, since the plain version
      // multiplies the direction by it.
      l.rayDirection.push_back(d / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    }
    return l;
  }();
  return layout;
}

// Each unit walks a small circle of its own.
Vector3 UnitAt(const Vector3& home, int unit, int frame) {
  // Adding the unit's number in radians spreads the units around their circles. Each frame turns
  // 0.05 rad at radius 0.5, about 0.025 m of travel, and a lap takes about 126 frames. The height
  // stays that of `home`.
  const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(unit);
  return home + Vector3(std::cos(angle), 0, std::sin(angle)) * 0.5f;
}

// kIsRate divides the value by the measured seconds and kInvert turns the result over, giving time
// per item. With 100 frames in 2 s, 100 * 1e-3 / 2 = 0.05, inverted to 20 ms per frame; over 1,000
// units that is 20 us each. `found_per_frame` shows whether both sides found similar amounts.
void ReportLevel(benchmark::State& state, std::int64_t frames, std::size_t found) {
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(frames) * 1e-3,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["us_per_unit"] =
      benchmark::Counter(static_cast<double>(frames) * kUnits * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["found_per_frame"] =
      static_cast<double>(found) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

// ---- through PhysicsWorld

// `overlaps` off leaves the moves and the step: the step's share of the frame.
void LevelPhysicsWorld(benchmark::State& state, bool overlaps) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::World world;
  // Declared after the world it is given, so it is destroyed before it.
  engine::PhysicsWorld physics(world);
  const Layout& layout = Place();
  engine::GameObject& ground = world.CreateGameObject("Ground");
  ground.AddComponent<engine::TriangleMeshCollider>().SetMesh(Ground().vertices, Ground().indices);
  for (int i = 0; i < kBoxes; ++i) {
    engine::GameObject& box = world.CreateGameObject("Box");
    box.transform().set_position(layout.boxes[i]);
    box.AddComponent<engine::BoxCollider>().set_size(layout.boxSizes[i]);
  }
  std::vector<engine::Rigidbody*> units;
  for (int i = 0; i < kUnits; ++i) {
    engine::GameObject& unit = world.CreateGameObject("Unit");
    unit.transform().set_position(layout.units[i]);
    unit.AddComponent<engine::SphereCollider>().set_radius(kUnitRadius);
    auto& body = unit.AddComponent<engine::Rigidbody>();
    body.set_isKinematic(true);
    units.push_back(&body);
  }
  // This step runs before timing starts, so any work for the newly added objects is not charged to
  // the first frame.
  physics.Simulate(kStep);

  std::vector<engine::Collider*> found;
  std::size_t total = 0;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kUnits; ++i) {
      const Vector3 at = UnitAt(layout.units[i], i, frame);
      units[i]->MovePosition(at);
      if (!overlaps) continue;
      physics.OverlapSphere(at, kNearRadius, found);
      total += found.size();
      physics.OverlapSphere(at, kFarRadius, found);
      total += found.size();
    }
    physics.Simulate(kStep);
  }
  // Finding nothing would mean the timed queries were no real load, so the run is reported as an
  // error. Without `overlaps` a total of zero is expected.
  if (overlaps && total == 0) return state.SkipWithError("the overlaps found nothing");
  ReportLevel(state, state.iterations(), total);
}

void BM_RaysPhysicsWorld(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::World world;
  engine::PhysicsWorld physics(world);
  const Layout& layout = Place();
  for (int i = 0; i < kRayTargets; ++i) {
    engine::GameObject& target = world.CreateGameObject("Target");
    target.transform().set_position(layout.rayTargets[i]);
    // Even targets are boxes and odd ones spheres, split the same way in the plain version.
    // `set_size` takes whole edges, hence the doubling: 0.7 makes a box with 1.4 m edges or a
    // sphere of radius 0.7.
    if (i % 2 == 0) {
      target.AddComponent<engine::BoxCollider>().set_size(Vector3(layout.rayTargetSizes[i] * 2));
    } else {
      target.AddComponent<engine::SphereCollider>().set_radius(layout.rayTargetSizes[i]);
    }
  }
  physics.Simulate(kStep);
  std::size_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      engine::RaycastHit hit;
      if (physics.Raycast(layout.rayFrom[i], layout.rayDirection[i], &hit, kRayLength)) ++hits;
    }
  }
  if (hits == 0) return state.SkipWithError("no ray hit anything");
  state.counters["hits_per_batch"] =
      static_cast<double>(hits) /
      static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

// ---- the same with Bullet's plain calls

struct PlainWorld {
  // The dynamics world keeps pointers to the four members above it, so they must be declared
  // first: they are then built before it and destroyed after it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::unique_ptr<btTriangleMesh> mesh;

  // `objects` is declared after `dynamics` and so is destroyed first. Each object has to leave the
  // world while both are alive, or the world's destructor would reach freed objects. For a rigid
  // body, Bullet's dynamics world turns this call into removeRigidBody.
  ~PlainWorld() {
    for (auto& object : objects)
      dynamics.removeCollisionObject(object.get());
  }
  // Bullet borrows the shape and the object, so both are kept in the vectors. Growth of a vector
  // moves only the unique_ptrs, which leaves Bullet's pointers and the returned reference valid.
  btCollisionObject& AddStatic(std::unique_ptr<btCollisionShape> shape, const Vector3& at) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    // Set before the object is added, because Bullet computes its broadphase box from the
    // transform at that moment.
    object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    // The mask has every bit but the static one, so the broadphase forms no pairs between two
    // static objects.
    dynamics.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(object));
    return *objects.back();
  }
};

// Collects each object touched once, as a list of colliders would.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  // Both pointers have no default and must be set before the callback is passed to contactTest.
  std::vector<const btCollisionObject*>* found;
  const btCollisionObject* probe;
  // Bullet calls this for each contact point, not for each object. It also reports points still
  // slightly apart: a distance of 0.01 is dropped, while 0 and -0.2 count as touching.
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0) return 0;
    // The probe may arrive as either side of the pair.
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    // One pair can give several points, and the ground one or more per triangle, so repeats are
    // filtered by a linear search of what was found so far.
    if (std::find(found->begin(), found->end(), other) == found->end()) found->push_back(other);
    return 0;
  }
};

// The probe is never added to the world, so it cannot turn up in another query. It, its shape and
// the callback can live on the stack because contactTest finishes its work before returning.
void PlainOverlap(btCollisionWorld& world, const btVector3& at, float radius,
                  std::vector<const btCollisionObject*>& found) {
  found.clear();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
  OverlapCollector callback;
  callback.found = &found;
  callback.probe = &probe;
  world.contactTest(&probe, callback);
}

void LevelPlainBullet(benchmark::State& state, bool overlaps) {
  PlainWorld plain;
  const Layout& layout = Place();
  // The mesh shape only points at the triangle data, so PlainWorld owns it for as long as the
  // shape is in use.
  plain.mesh = std::make_unique<btTriangleMesh>();
  const GroundMesh& ground = Ground();
  for (std::size_t i = 0; i < ground.indices.size(); i += 3) {
    const Vector3& a = ground.vertices[ground.indices[i]];
    const Vector3& b = ground.vertices[ground.indices[i + 1]];
    const Vector3& c = ground.vertices[ground.indices[i + 2]];
    // The last argument merges equal corners, so 60,000 triangle corners come down to the grid's
    // 10,201 vertices. All triangles must be in before the shape below is made, since its
    // constructor builds the tree over them.
    plain.mesh->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z),
                            btVector3(c.x, c.y, c.z), true);
  }
  plain.AddStatic(std::make_unique<btBvhTriangleMeshShape>(plain.mesh.get(), true), Vector3(0));
  for (int i = 0; i < kBoxes; ++i) {
    // btBoxShape takes half extents: an edge of 3 becomes 1.5.
    const Vector3 half = layout.boxSizes[i] * 0.5f;
    plain.AddStatic(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)),
                    layout.boxes[i]);
  }
  std::vector<btRigidBody*> units;
  for (int i = 0; i < kUnits; ++i) {
    auto shape = std::make_unique<btSphereShape>(kUnitRadius);
    // Zero mass keeps forces from moving the body. With no motion state, its position is whatever
    // setWorldTransform last stored.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    auto body = std::make_unique<btRigidBody>(info);
    // The flag must be set before addRigidBody, and it is joined to the existing ones rather than
    // replacing them.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Set before addRigidBody, which may try to put a zero-mass body to sleep. Once this state is
    // in place, setActivationState leaves it alone and the unit stays active.
    body->setActivationState(DISABLE_DEACTIVATION);
    const Vector3& at = layout.units[i];
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    plain.dynamics.addRigidBody(body.get());
    // The raw pointer is taken before ownership moves to `plain.objects` below; the body itself
    // stays where it is.
    units.push_back(body.get());
    plain.shapes.push_back(std::move(shape));
    plain.objects.push_back(std::move(body));
  }
  // Zero substeps makes Bullet take one step of exactly kStep. Otherwise it would divide time into
  // its default fixed steps of 1/60 s, which 0.02 s does not match.
  plain.dynamics.stepSimulation(kStep, 0);

  std::vector<const btCollisionObject*> found;
  std::size_t total = 0;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kUnits; ++i) {
      const Vector3 at = UnitAt(layout.units[i], i, frame);
      const btVector3 position(at.x, at.y, at.z);
      units[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
      if (!overlaps) continue;
      PlainOverlap(plain.dynamics, position, kNearRadius, found);
      total += found.size();
      PlainOverlap(plain.dynamics, position, kFarRadius, found);
      total += found.size();
    }
    plain.dynamics.stepSimulation(kStep, 0);
  }
  if (overlaps && total == 0) return state.SkipWithError("the overlaps found nothing");
  ReportLevel(state, state.iterations(), total);
}

void BM_RaysPlainBullet(benchmark::State& state) {
  PlainWorld plain;
  const Layout& layout = Place();
  for (int i = 0; i < kRayTargets; ++i) {
    const float s = layout.rayTargetSizes[i];
    if (i % 2 == 0) {
      // Half extents again, so the stored size goes in undoubled and gives the same box as in the
      // PhysicsWorld version.
      plain.AddStatic(std::make_unique<btBoxShape>(btVector3(s, s, s)), layout.rayTargets[i]);
    } else {
      plain.AddStatic(std::make_unique<btSphereShape>(s), layout.rayTargets[i]);
    }
  }
  plain.dynamics.stepSimulation(kStep, 0);
  std::size_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      const Vector3& o = layout.rayFrom[i];
      // rayTest wants an end point rather than a direction and a length.
      const Vector3 e = o + layout.rayDirection[i] * kRayLength;
      const btVector3 from(o.x, o.y, o.z), to(e.x, e.y, e.z);
      // The callback keeps the closest hit fraction so far, so reusing one would make a later ray
      // ignore hits beyond the earlier ray's fraction.
      btCollisionWorld::ClosestRayResultCallback callback(from, to);
      plain.dynamics.rayTest(from, to, callback);
      if (callback.hasHit()) ++hits;
    }
  }
  if (hits == 0) return state.SkipWithError("no ray hit anything");
  state.counters["hits_per_batch"] =
      static_cast<double>(hits) /
      static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}

void BM_LevelPhysicsWorld(benchmark::State& state) {
  LevelPhysicsWorld(state, true);
}
void BM_LevelPlainBullet(benchmark::State& state) {
  LevelPlainBullet(state, true);
}
// Subtracting this time from the full level's leaves roughly what the overlap queries cost.
void BM_LevelStepPhysicsWorld(benchmark::State& state) {
  LevelPhysicsWorld(state, false);
}
void BM_LevelStepPlainBullet(benchmark::State& state) {
  LevelPlainBullet(state, false);
}

}  // namespace

int main(int argc, char** argv) {
  const auto oneSecond = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(1);
  };
  const auto halfASecond = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
  };
  // Each comparison names two benchmarks from the first list, so a rename must be made in both.
  // The empty figure name on the rays selects time per iteration, here a whole batch of 10,000
  // casts.
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_LevelPhysicsWorld", BM_LevelPhysicsWorld, oneSecond},
       {"BM_LevelPlainBullet", BM_LevelPlainBullet, oneSecond},
       {"BM_LevelStepPhysicsWorld", BM_LevelStepPhysicsWorld, halfASecond},
       {"BM_LevelStepPlainBullet", BM_LevelStepPlainBullet, halfASecond},
       {"BM_RaysPhysicsWorld", BM_RaysPhysicsWorld, halfASecond},
       {"BM_RaysPlainBullet", BM_RaysPlainBullet, halfASecond}},
      {{"level frame (1,000 units, 2 overlaps each + step)", "BM_LevelPhysicsWorld",
        "BM_LevelPlainBullet", "ms_per_frame", "ms"},
       {"level cost per unit", "BM_LevelPhysicsWorld", "BM_LevelPlainBullet", "us_per_unit", "us"},
       {"level moves + step only, per unit", "BM_LevelStepPhysicsWorld", "BM_LevelStepPlainBullet",
        "us_per_unit", "us"},
       {"10,000 rays against 1,000 colliders", "BM_RaysPhysicsWorld", "BM_RaysPlainBullet", "",
        "ns"}});
}

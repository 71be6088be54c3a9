#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btTransform;
class btVector3;

namespace engine {

class World;
class Collider;
class Rigidbody;
class Joint;
class ContactTracker;
class QueryGrid;
struct ColliderProxy;
struct BodyProxy;
struct BulletParts;
struct RayCandidate;

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// The physics of one World, over a Bullet dynamics world. Made after the World, it is current
// until destroyed; colliders, bodies and joints join it when enabled. Each fixed step (the
// Physics stage) it syncs the transforms that code moved, steps, writes dynamic poses back and
// delivers trigger and collision callbacks.
class PhysicsWorld {
 public:
  struct Options {
    Vector3 gravity{0, -9.81f, 0};
    // A layers file (see LayerSettings); empty keeps the layer settings in use.
    std::filesystem::path layerSettings;
  };

  explicit PhysicsWorld(World& world);
  PhysicsWorld(World& world, Options options);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();
  static bool HasCurrent();

  Vector3 gravity() const;
  void set_gravity(const Vector3& gravity);
  // Off: the world steps only when Simulate is called (trajectory prediction, replays).
  bool autoSimulation = true;
  // What QueryTriggerInteraction::UseGlobal means.
  bool queriesHitTriggers = true;

  // One step of `seconds`, contact callbacks included (none while predicting).
  void Simulate(float seconds);

  // ---- prediction: steps taken back (trajectory aids run the world ahead by hand)
  // From Begin to End, Simulate moves bodies but records and delivers no contact or trigger
  // entry, so nothing in the level reacts to a future that will not happen. End puts every body
  // that was in the world at Begin back as it was: pose, velocities, sleep, forces and a move
  // asked for the next step, and its object's transform. Bodies that joined meanwhile stay
  // where the prediction left them (the caller made them; it removes them).
  void BeginPrediction();
  void EndPrediction();
  bool predicting() const { return prediction_ != nullptr; }
  // Pushes the poses of transforms that code moved into the physics world (steps and queries do
  // it themselves).
  void SyncTransforms();
  // Loads a layers file into the layer settings in use; false, with an error logged, when it is
  // malformed (the settings stay as they were). A missing file means the defaults.
  bool LoadLayerSettings(const std::filesystem::path& file);
  // Applies a change of LayerMask::settings() to the pairs already found.
  void RefreshLayerFilter();

  // ---- queries; `direction` need not be unit length
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
               float maxDistance = kInfiniteDistance, std::uint32_t layerMask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray meets, nearest first (ties by creation order).
  std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfiniteDistance,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                std::uint32_t layerMask = kAllLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the direction: the first collider it meets.
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                  RaycastHit* hit = nullptr, float maxDistance = kInfiniteDistance,
                  std::uint32_t layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the volume, in creation order.
  std::vector<Collider*> OverlapSphere(
      const Vector3& centre, float radius, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into `results` (cleared first), without allocating once it has grown.
  void OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& results,
                     std::uint32_t layerMask = kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<Collider*> OverlapBox(
      const Vector3& centre, const Vector3& halfExtents,
      const Quaternion& orientation = kIdentityRotation, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool CheckSphere(const Vector3& centre, float radius, std::uint32_t layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  Vector3 ClosestPoint(const Vector3& point, const Collider& collider);

  // ---- for the physics components
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void ShapeChanged(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Mass, kinematic switch or constraints changed.
  void BodyChanged(Rigidbody& body);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void JointChanged(Joint& joint);
  btDiscreteDynamicsWorld& dynamics();

 private:
  static void OnTick(btDynamicsWorld* dynamics, float seconds);

  // Registration and attachment (physics_world.cpp).
  BodyProxy* BodyFor(const Collider& collider) const;
  void Attach(ColliderProxy& proxy, BodyProxy* body);
  void Detach(ColliderProxy& proxy);
  void AddObject(btCollisionObject& object, int layer);
  // Bullet's updateSingleAabb, and the query grid told when the box left where it was filed.
  void UpdateAabb(btCollisionObject& object);
  void RemoveObject(btCollisionObject& object);
  void RebuildShape(ColliderProxy& proxy);
  void RebuildCompound(BodyProxy& body);
  // Puts the body's frame at its one solid's shape when it can, back at the object otherwise.
  void PlaceFrame(BodyProxy& body);
  void ReAddBody(BodyProxy& body);
  void ApplyBodySettings(BodyProxy& body);
  void RemoveJointsOf(BodyProxy& body);
  void BuildJoints();
  void FlushRemovals();
  void DestroyProxy(ColliderProxy& proxy);
  void DestroyBody(BodyProxy& body);
  // Contact callbacks run inside this: whatever leaves meanwhile is taken out of Bullet after.
  template <typename Fn>
  void Delivering(Fn&& fn);

  // Stepping (physics_world_step.cpp).
  void FullSync();
  void SyncBody(BodyProxy& body);
  void SyncCollider(ColliderProxy& proxy);
  void FollowBody(BodyProxy& body);
  void PrepareBodies(float seconds);
  void WriteBack();

  // Queries (physics_world_queries.cpp).
  bool Accepts(const ColliderProxy& proxy, std::uint32_t layerMask,
               QueryTriggerInteraction triggers) const;
  template <typename Visit>
  void ForEachCandidate(const btVector3& min, const btVector3& max, std::uint32_t layerMask,
                        Visit&& visit);
  void RebuildGrid();
  // Marks the grid stale when a box of `object` left where the grid filed it.
  void CheckFiled(const btCollisionObject& object);
  void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
               std::uint32_t layerMask, QueryTriggerInteraction triggers, bool all,
               std::vector<RaycastHit>& hits);

  struct Prediction;

  World& world_;
  std::unique_ptr<Prediction> prediction_;
  std::unique_ptr<BulletParts> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<QueryGrid> grid_;
  bool gridStale_ = true;
  std::unordered_map<const Collider*, std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<ColliderProxy*> colliderOrder_;  // registration order, for deterministic walks
  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyProxy>> bodies_;
  std::vector<BodyProxy*> bodyOrder_;
  std::vector<Joint*> joints_;
  bool jointsDirty_ = false;
  std::vector<std::unique_ptr<ColliderProxy>> pendingColliderRemovals_;
  std::vector<std::unique_ptr<BodyProxy>> pendingBodyRemovals_;
  std::uint64_t syncedPoseVersion_ = ~std::uint64_t{0};
  bool structureDirty_ = true;  // something joined or left since the last sync
  int deliveryDepth_ = 0;
  std::uint64_t step_ = 0;
  int stageCallback_ = 0;
  PhysicsWorld* previous_ = nullptr;
  std::vector<ColliderProxy*> scratch_;
  std::vector<RayCandidate> rayScratch_;
  std::vector<RaycastHit> hitScratch_;
};

template <typename Fn>
void PhysicsWorld::Delivering(Fn&& fn) {
  ++deliveryDepth_;
  fn();
  if (--deliveryDepth_ == 0) FlushRemovals();
}

}  // namespace engine

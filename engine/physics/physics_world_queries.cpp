/*
 * Answers sphere and box overlaps, ray casts and sphere sweeps against the world's colliders. A
 * query refuses non-finite input, brings Bullet's poses up to date through SyncTransforms, gathers
 * candidates by their boxes, filters them with Accepts and then tests the exact shape. Overlaps
 * and short rays take candidates from the grid, which is rebuilt on demand while gridStale_ is
 * set; long rays go through Bullet's broadphase, and sphere sweeps are left to Bullet entirely.
 * The scratch vectors are members reused from call to call, so a query must not start while
 * another is still filling the same one.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_parts.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_grid.h"
#include "engine/physics/ray_candidate.h"
#include "engine/physics/shape_tests.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Rays are traced this far at most: the broadphase needs a finite end.
constexpr float kLongestRay = 1e5f;
// Rays up to this long (ground probes) take the candidates in their box from the query grid, by
// layer, instead of walking Bullet's tree along the ray among everything else.
constexpr float kGridRay = 8;

// Returns true when the caller must give up, after logging the first bad value. A NaN let through
// would make each "outside" comparison of the box tests false, so boxes would seem to meet it.
bool RefuseNonFinite(const char* query, std::initializer_list<float> values) {
  for (float value : values) {
    if (!std::isfinite(value)) {
      Log::Error("Physics.{}: refused a non-finite argument", query);
      return true;
    }
  }
  return false;
}

// Makes results repeatable: the grid yields candidates by layer and cell, an order that shifts as
// objects move, while ids do not depend on position.
bool ByIdOrder(const ColliderProxy* a, const ColliderProxy* b) {
  return a->id < b->id;
}

// `direction` must be of unit length, since the hit point is found by scaling it with the
// distance: from (0, 5, 0) along (0, -1, 0) at distance 5 the point is (0, 0, 0).
RaycastHit MakeHit(const ColliderProxy& proxy, const Vector3& origin, const Vector3& direction,
                   const shape_tests::RayResult& result) {
  RaycastHit hit;
  hit.distance = result.distance;
  hit.point = origin + direction * result.distance;
  hit.normal = FromBt(result.normal);
  hit.collider = proxy.collider;
  if (proxy.body != nullptr) hit.rigidbody = proxy.body->rigidbody;
  return hit;
}
}  // namespace

// The layer's bit is shifted down to bit 0 and tested: with mask 5, layer 2 gives 5 >> 2 = 1 and
// passes, layer 1 gives 2, whose low bit is 0, and fails. Layers must lie in 0 to 31. The null
// check comes first because a body's solids can include a proxy without a collider. Triggers pass
// on Collide, or on UseGlobal when the world's own setting allows them.
bool PhysicsWorld::Accepts(const ColliderProxy& proxy, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
  if (proxy.collider == nullptr || (layerMask >> proxy.layer & 1u) == 0) return false;
  if (!proxy.trigger) return true;
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

// Files each collider that has a box in the broadphase, under that box grown by the margin.
void PhysicsWorld::RebuildGrid() {
  grid_->Clear();
  for (ColliderProxy* proxy : colliderOrder_) {
    // Reset before the skip below, so that a collider left out is not taken for one with a valid
    // filed box.
    proxy->filed = false;
    // A collider with its own collision object is filed under that object's box. One that is part
    // of a body's compound shares the body's box, which counts only while the body is in the
    // world.
    btCollisionObject* owner = proxy->object ? proxy->object.get()
                               : proxy->body != nullptr && proxy->body->inWorld
                                   ? proxy->body->body.get()
                                   : nullptr;
    if (owner == nullptr || owner->getBroadphaseHandle() == nullptr) continue;
    const btBroadphaseProxy& box = *owner->getBroadphaseHandle();
    // A box spanning 2 to 3 on an axis is filed as 1.5 to 3.5, so its object can drift half a unit
    // either way before the filing is wrong.
    const btVector3 margin(QueryGrid::kMargin, QueryGrid::kMargin, QueryGrid::kMargin);
    proxy->filedMin = box.m_aabbMin - margin;
    proxy->filedMax = box.m_aabbMax + margin;
    proxy->filed = true;
    grid_->Add(*proxy, proxy->layer, proxy->filedMin, proxy->filedMax);
  }
  grid_->Finish();
  gridStale_ = false;
}

// Calls visit(proxy, pose) for each collider of a layer of `layerMask` whose object's box meets
// [min, max], the same colliders Bullet's broadphase would give, found through the grid.
template <typename Visit>
void PhysicsWorld::ForEachCandidate(const btVector3& min, const btVector3& max,
                                    std::uint32_t layerMask, Visit&& visit) {
  // Callers sync transforms before they get here; the boxes read below are only as fresh as that
  // sync.
  if (gridStale_) RebuildGrid();
  grid_->ForEach(layerMask, min, max, [&](ColliderProxy& proxy) {
    const btCollisionObject& owner = proxy.object ? *proxy.object : *proxy.body->body;
    const btBroadphaseProxy& box = *owner.getBroadphaseHandle();
    // The filed box is larger than the real one, so the current box is compared again. Boxes that
    // just touch count as meeting.
    if (box.m_aabbMin.x() > max.x() || box.m_aabbMax.x() < min.x() || box.m_aabbMin.y() > max.y() ||
        box.m_aabbMax.y() < min.y() || box.m_aabbMin.z() > max.z() || box.m_aabbMax.z() < min.z())
      return;
    const btTransform& pose = owner.getWorldTransform();
    // An own object already stands at the shape's pose. A compound part has only the body's pose,
    // from which PoseFrom works out the shape's.
    visit(proxy, proxy.object ? pose : proxy.PoseFrom(pose));
  });
}

// `results` is emptied even when the query is refused, so a caller never sees the hits of an
// earlier call. Its capacity is kept, which spares callers that query often an allocation.
void PhysicsWorld::OverlapSphere(const Vector3& centre, float radius,
                                 std::vector<Collider*>& results, std::uint32_t layerMask,
                                 QueryTriggerInteraction triggers) {
  results.clear();
  if (RefuseNonFinite("OverlapSphere", {centre.x, centre.y, centre.z, radius})) return;
  SyncTransforms();
  const btVector3 c = ToBt(centre);
  const btVector3 extent(radius, radius, radius);
  scratch_.clear();
  ForEachCandidate(c - extent, c + extent, layerMask,
                   [&](ColliderProxy& proxy, const btTransform& pose) {
                     if (Accepts(proxy, layerMask, triggers) &&
                         shape_tests::SphereOverlaps(*proxy.shape, pose, c, radius))
                       scratch_.push_back(&proxy);
                   });
  // Sorting happens on the proxies because the ids are there; the colliders are copied out
  // afterwards in that order.
  std::sort(scratch_.begin(), scratch_.end(), ByIdOrder);
  for (ColliderProxy* proxy : scratch_)
    results.push_back(proxy->collider);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> results;
  OverlapSphere(centre, radius, results, layerMask, triggers);
  return results;
}

// Needs no list and no order, so scratch_ stays untouched.
bool PhysicsWorld::CheckSphere(const Vector3& centre, float radius, std::uint32_t layerMask,
                               QueryTriggerInteraction triggers) {
  if (RefuseNonFinite("CheckSphere", {centre.x, centre.y, centre.z, radius})) return false;
  SyncTransforms();
  const btVector3 c = ToBt(centre);
  const btVector3 extent(radius, radius, radius);
  bool found = false;
  ForEachCandidate(c - extent, c + extent, layerMask,
                   [&](ColliderProxy& proxy, const btTransform& pose) {
                     // Once something is found the remaining candidates are still visited, but the
                     // short circuit spares them the shape test.
                     found = found || (Accepts(proxy, layerMask, triggers) &&
                                       shape_tests::SphereOverlaps(*proxy.shape, pose, c, radius));
                   });
  return found;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& centre, const Vector3& halfExtents,
                                                const Quaternion& orientation,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  std::vector<Collider*> results;
  if (RefuseNonFinite("OverlapBox",
                      {centre.x, centre.y, centre.z, halfExtents.x, halfExtents.y, halfExtents.z,
                       orientation.x, orientation.y, orientation.z, orientation.w}))
    return results;
  SyncTransforms();
  // Negative half extents are taken by their size, so (-1, 2, 1) gives the same box as (1, 2, 1).
  btBoxShape box(ToBt(glm::abs(halfExtents)));
  // Bullet shrinks a box's inner shape by its margin; with no margin the inner shape is the full
  // box.
  box.setMargin(0);
  const btTransform pose = ToBt(centre, Normalized(orientation));
  btVector3 min, max;
  // The grid works with axis-aligned boxes, so the turned box is searched by the box around it,
  // and ConvexOverlaps settles which candidates really meet it.
  box.getAabb(pose, min, max);
  scratch_.clear();
  ForEachCandidate(min, max, layerMask, [&](ColliderProxy& proxy, const btTransform& shapePose) {
    if (Accepts(proxy, layerMask, triggers) &&
        shape_tests::ConvexOverlaps(*proxy.shape, shapePose, box, pose))
      scratch_.push_back(&proxy);
  });
  std::sort(scratch_.begin(), scratch_.end(), ByIdOrder);
  for (ColliderProxy* proxy : scratch_)
    results.push_back(proxy->collider);
  return results;
}

// Shared by Raycast and RaycastAll. Gathers the hits of all accepted candidates, sorts them
// nearest first and, unless `all` is set, keeps one. `hits` comes back empty on refused input, a
// zero direction or a distance that is not positive.
void PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers, bool all,
                           std::vector<RaycastHit>& hits) {
  hits.clear();
  // maxDistance is checked for NaN alone, because infinity is a valid way to ask for an unlimited
  // ray and is cut to kLongestRay below.
  if (RefuseNonFinite("Raycast",
                      {origin.x, origin.y, origin.z, direction.x, direction.y, direction.z}) ||
      std::isnan(maxDistance))
    return;
  const Vector3 unit = Normalized(direction);
  if (unit == Vector3(0) || !(maxDistance > 0)) return;
  SyncTransforms();
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin), dir = ToBt(unit), to = from + dir * reach;

  using Candidate = RayCandidate;
  std::vector<Candidate>& found = rayScratch_;
  found.clear();
  // Both ways of finding candidates end in this test, so the filter and the shape test are the
  // same for short and long rays.
  auto test = [&](ColliderProxy& proxy, const btTransform& pose) {
    if (!Accepts(proxy, layerMask, triggers)) return;
    shape_tests::RayResult result;
    if (shape_tests::Ray(*proxy.shape, pose, from, dir, reach, result))
      found.push_back({&proxy, result});
  };
  // A ray of exactly 8 still uses the grid. The box searched spans the two ends: from (0, 5, 0) to
  // (3, 1, 0) it runs from (0, 1, 0) to (3, 5, 0).
  if (reach <= kGridRay) {
    btVector3 min = from, max = from;
    min.setMin(to);
    max.setMax(to);
    ForEachCandidate(min, max, layerMask, test);
  } else {
    // A local struct cannot capture, so it reaches the test through a pointer, which stays valid
    // because rayTest returns before `test` goes out of scope.
    struct Callback : btBroadphaseRayCallback {
      decltype(test)* visit;
      bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The user index tells what the user pointer refers to: a single collider or a whole body.
        // Casting without this check would read the wrong type.
        if (object->getUserIndex() == ColliderProxy::kColliderObject) {
          (*visit)(*static_cast<ColliderProxy*>(object->getUserPointer()),
                   object->getWorldTransform());
        } else {
          const auto& body = *static_cast<const BodyProxy*>(object->getUserPointer());
          // The broadphase knows only the box of the whole body, so each solid in it is tested at
          // its own pose.
          for (ColliderProxy* solid : body.solids)
            (*visit)(*solid, solid->PoseFrom(object->getWorldTransform()));
        }
        return true;
      }
    } callback;
    callback.visit = &test;
    for (int axis = 0; axis < 3; ++axis) {
      // Bullet's slab test multiplies by the inverse direction. An axis the ray does not move
      // along gets a huge finite value in place of a division by zero.
      callback.m_rayDirectionInverse[axis] = dir[axis] == 0 ? BT_LARGE_FLOAT : 1 / dir[axis];
      callback.m_signs[axis] = callback.m_rayDirectionInverse[axis] < 0;
    }
    // The direction has unit length, so the limit along the ray is the reach itself.
    callback.m_lambda_max = reach;
    bullet_->broadphase.rayTest(from, to, callback);
  }

  // Ties in distance go to the lower id, so two surfaces at the same place give the same winner
  // whichever order they were found in.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
    return a.proxy->id < b.proxy->id;
  });
  if (!all && found.size() > 1) found.resize(1);
  for (const Candidate& candidate : found)
    hits.push_back(MakeHit(*candidate.proxy, origin, unit, candidate.result));
}

// `hit` may be null when only the answer matters, and is left as it was when nothing is hit.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
  CastRay(origin, direction, maxDistance, layerMask, triggers, false, hitScratch_);
  if (hitScratch_.empty()) return false;
  if (hit != nullptr) *hit = hitScratch_.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  CastRay(origin, direction, maxDistance, layerMask, triggers, true, hits);
  return hits;
}

// The unscaled difference will do as direction, since CastRay normalizes it; the length goes in
// separately. Equal ends give a zero direction and so no hit.
bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit,
                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Raycast(start, end - start, hit, Distance(start, end), layerMask, triggers);
}

// Sweeps a sphere and reports the first accepted collider. `hit` may be null and is written only
// on success.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit* hit, float maxDistance, std::uint32_t layerMask,
                              QueryTriggerInteraction triggers) {
  if (RefuseNonFinite("SphereCast", {origin.x, origin.y, origin.z, radius, direction.x, direction.y,
                                     direction.z}) ||
      std::isnan(maxDistance) || !(radius > 0))
    return false;
  const Vector3 unit = Normalized(direction);
  if (unit == Vector3(0) || !(maxDistance > 0)) return false;
  SyncTransforms();
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin), to = from + ToBt(unit) * reach;

  // Bullet's sweep, asked to skip what the mask and the trigger rule leave out.
  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld* world;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    ColliderProxy* best = nullptr;
    Callback(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b) {}
    // Finds the collider behind a hit. A body's compound is one object to Bullet, so the child
    // index picks the solid; this relies on `solids` having the order of the compound's children.
    // An index out of range gives null, which the caller passes over.
    ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex) const {
      if (object->getUserIndex() == ColliderProxy::kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer());
      const auto& body = *static_cast<const BodyProxy*>(object->getUserPointer());
      if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body.solids.size())
        return nullptr;
      return body.solids[static_cast<std::size_t>(childIndex)];
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
      // For a compound, Bullet passes the child's index in the triangle field. Without shape info
      // the first solid is taken.
      const int child =
          result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
      ColliderProxy* proxy = ProxyOf(result.m_hitCollisionObject, child);
      // Returning the fraction unchanged drops this hit and leaves the sweep's limit where it was,
      // so a filtered collider does not hide one behind it.
      if (proxy == nullptr || !world->Accepts(*proxy, mask, triggers)) return m_closestHitFraction;
      // Checked before `best` is set, so that `best` and the point and normal kept by the base
      // class belong to the same hit.
      if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
      best = proxy;
      return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }
  } callback(from, to);
  callback.world = this;
  callback.mask = layerMask;
  callback.triggers = triggers;
  btSphereShape sphere(radius);
  // Both poses have the same rotation, so the sphere only slides from one end to the other.
  bullet_->dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), callback);
  if (callback.best == nullptr) return false;
  if (hit != nullptr) {
    // The fraction is of the whole sweep: 0.25 of a reach of 20 is a distance of 5, travelled by
    // the sphere's centre.
    hit->distance = callback.m_closestHitFraction * reach;
    hit->point = FromBt(callback.m_hitPointWorld);
    hit->normal = Normalized(FromBt(callback.m_hitNormalWorld));
    hit->collider = callback.best->collider;
    hit->rigidbody = callback.best->body != nullptr ? callback.best->body->rigidbody : nullptr;
  }
  return true;
}

Vector3 PhysicsWorld::ClosestPoint(const Vector3& point, const Collider& collider) {
  return collider.ClosestPoint(point);
}

}  // namespace engine

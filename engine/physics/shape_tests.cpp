/*
 * Answers overlap, ray and nearest-point queries against one Bullet shape at a pose. Spheres,
 * boxes and capsules are solved in the shape's local space, where they are centred on the origin;
 * poses are rigid, so distances found there also hold in the world. Overlap and nearest-point
 * queries walk the triangles of concave shapes and give other convex shapes to GJK, while Ray
 * leaves both kinds to Bullet's ray test. For a shape that is neither convex nor concave, the
 * overlap tests report false and ClosestPoint returns the query point.
 */
#include "engine/physics/shape_tests.h"

#include "engine/physics/mesh_shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine::shape_tests {
namespace {

// Projects p on the line and clamps the parameter to the segment: for a = (0,0,0), b = (4,0,0), p
// = (6,1,0) it is 24 / 16 = 1.5, clamped to 1, which gives b. A segment of almost no length
// returns a, avoiding a division by zero.
btVector3 ClosestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
  const btVector3 ab = b - a;
  const btScalar length2 = ab.length2();
  if (length2 <= SIMD_EPSILON) return a;
  return a + ab * btClamped((p - a).dot(ab) / length2, btScalar(0), btScalar(1));
}

// Ericson, Real-Time Collision Detection, 5.1.5.
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  // d1 to d6 are the dot products of edges ab and ac with the vectors from each corner to p. Their
  // signs tell which corner, edge or face region holds p, and the first region that matches
  // returns.
  const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const btScalar vc = d1 * d4 - d3 * d2;
  // d1 - d3 equals the squared length of ab, so the quotient is the position along the edge. With
  // a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0), d1 = 4 and d3 = -12, so the result is
  // a + ab * 0.25 = (1,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const btScalar va = d3 * d6 - d5 * d4;
  // The same for edge bc: the two differences are the projections from b and from c, and their sum
  // is the squared edge length.
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // What is left projects inside the face; va, vb and vc become barycentric weights once divided
  // by their sum.
  const btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Gives the centres of the two end caps in local space. The half height leaves out the radius, so
// callers add it themselves.
void CapsuleSegment(const btCapsuleShape& capsule, btVector3& a, btVector3& b) {
  btVector3 half(0, 0, 0);
  half[capsule.getUpAxis()] = capsule.getHalfHeight();
  a = -half;
  b = half;
}

// Walks the triangles of a mesh whose box meets the local box [min, max].
template <typename Visit>
void ForEachTriangle(const btConcaveShape& mesh, const btVector3& min, const btVector3& max,
                     Visit&& visit) {
  using Fn = std::remove_reference_t<Visit>;
  struct Callback : btTriangleCallback {
    Fn* visit;
    explicit Callback(Fn* v) : visit(v) {}
    // Bullet's walk cannot be stopped from here, so visitors that need one hit keep a flag and
    // skip the remaining triangles.
    void processTriangle(btVector3* triangle, int, int) override { (*visit)(triangle); }
  } callback(&visit);
  mesh.processAllTriangles(&callback, min, max);
}

// The penetration solver supplies a depth when the shapes intersect, reported as a negative
// distance. Zero also counts, so touching shapes overlap, as in the closed-form tests.
bool GjkOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                const btTransform& poseB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector gjk(&a, &b, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  return result.m_hasResult && result.m_distance <= 0;
}

// True for concave shapes in general, not just MeshShape, so a caller needing the grid must still
// check the type.
bool IsMesh(const btCollisionShape& shape) {
  return shape.isConcave();
}
}  // namespace

bool SphereOverlaps(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre,
                    btScalar radius) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      return (centre - pose.getOrigin()).length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 local = pose.invXform(centre);
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      // Clamping gives the box point nearest to the centre. With half extents of 1, a centre at
      // (3,0,0) clamps to (1,0,0) and is touched from radius 2 on; a centre inside clamps to
      // itself, at distance 0.
      const btVector3 nearest(btClamped(local.x(), -half.x(), half.x()),
                              btClamped(local.y(), -half.y(), half.y()),
                              btClamped(local.z(), -half.z(), half.z()));
      return (local - nearest).length2() <= radius * radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 a, b;
      CapsuleSegment(capsule, a, b);
      const btVector3 local = pose.invXform(centre);
      const btScalar reach = radius + capsule.getRadius();
      return (local - ClosestOnSegment(a, b, local)).length2() <= reach * reach;
    }
    default:
      break;
  }
  if (IsMesh(shape)) {
    const btVector3 local = pose.invXform(centre);
    const btVector3 extent(radius, radius, radius);
    auto touches = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
      return (ClosestOnTriangle(local, a, b, c) - local).length2() <= radius * radius;
    };
    // A MeshShape has its own triangle grid to narrow the search; other concave shapes go through
    // Bullet's walk below.
    if (const auto* mesh = dynamic_cast<const MeshShape*>(&shape)) {
      return mesh->grid().Any(
          local - extent, local + extent, local,
          [&](const TriangleGrid::Triangle& t) { return touches(t.a, t.b, t.c); });
    }
    bool hit = false;
    ForEachTriangle(static_cast<const btConcaveShape&>(shape), local - extent, local + extent,
                    [&](const btVector3* t) { hit = hit || touches(t[0], t[1], t[2]); });
    return hit;
  }
  if (!shape.isConvex()) return false;
  btSphereShape sphere(radius);
  return GjkOverlap(static_cast<const btConvexShape&>(shape), pose, sphere,
                    btTransform(btQuaternion::getIdentity(), centre));
}

bool ConvexOverlaps(const btCollisionShape& shape, const btTransform& pose,
                    const btConvexShape& query, const btTransform& queryPose) {
  if (shape.isConvex())
    return GjkOverlap(static_cast<const btConvexShape&>(shape), pose, query, queryPose);
  if (!IsMesh(shape)) return false;
  // The query in the mesh's space, against each triangle near it.
  const btTransform local = pose.inverse() * queryPose;
  // The query's box in mesh space limits the walk to triangles it could touch.
  btVector3 min, max;
  query.getAabb(local, min, max);
  bool hit = false;
  ForEachTriangle(static_cast<const btConcaveShape&>(shape), min, max, [&](const btVector3* t) {
    if (hit) return;
    btTriangleShape triangle(t[0], t[1], t[2]);
    // Bullet's default margin would thicken the triangle and turn near misses into overlaps.
    triangle.setMargin(0);
    hit = GjkOverlap(triangle, btTransform::getIdentity(), query, local);
  });
  return hit;
}

namespace {
// Solves for a sphere at the origin and a unit direction, which makes the quadratic's leading
// factor 1. From (-5,0,0) along +x with radius 1, b = -5, c = 24 and the discriminant is 1, so t =
// 4 and the normal is (-1,0,0). A start on the surface counts as inside.
bool RaySphere(const btVector3& origin, const btVector3& direction, btScalar radius,
               btScalar maxDistance, RayResult& result) {
  const btScalar b = origin.dot(direction);
  const btScalar c = origin.length2() - radius * radius;
  if (c <= 0) return false;  // starts inside
  if (b > 0) return false;
  const btScalar discriminant = b * b - c;
  if (discriminant < 0) return false;
  const btScalar t = -b - std::sqrt(discriminant);
  if (t > maxDistance) return false;
  result.distance = t;
  result.normal = (origin + direction * t).normalized();
  return true;
}

// Intersects the ray with the three slabs of the box, keeping the latest entry and the earliest
// exit. With half extents of 1, a ray from (-3,0.5,0) along +x enters x at 2 and leaves at 4, so
// it hits at 2 with normal (-1,0,0).
bool RayBox(const btVector3& origin, const btVector3& direction, const btVector3& half,
            btScalar maxDistance, RayResult& result) {
  btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar o = origin[axis], d = direction[axis];
    // A ray parallel to a slab never crosses its planes, so it either misses the box or is not
    // limited by this axis; dividing by d would be meaningless.
    if (std::fabs(d) < SIMD_EPSILON) {
      if (o < -half[axis] || o > half[axis]) return false;
      continue;
    }
    btScalar t0 = (-half[axis] - o) / d, t1 = (half[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;  // inside, or behind
  result.distance = enter;
  result.normal.setZero();
  // The normal lies on the axis entered last and faces against the ray.
  result.normal[enterAxis] = direction[enterAxis] > 0 ? -1 : 1;
  return true;
}

bool RayCapsule(const btVector3& origin, const btVector3& direction, const btCapsuleShape& capsule,
                btScalar maxDistance, RayResult& result) {
  btVector3 a, b;
  CapsuleSegment(capsule, a, b);
  const btScalar r = capsule.getRadius();
  // Must come first: a ray starting in the middle of the cylinder is outside both end spheres and
  // could otherwise hit one of them from within the capsule.
  if ((origin - ClosestOnSegment(a, b, origin)).length2() <= r * r) return false;
  // Cylinder about the axis, then the two end spheres; the nearest hit wins.
  bool hit = false;
  const int up = capsule.getUpAxis();
  const btScalar h = capsule.getHalfHeight();
  btVector3 o2 = origin, d2 = direction;
  // Dropping the axis component leaves a circle test in a plane. d2 is no longer unit length,
  // hence qa, but t still measures distance along the full ray.
  o2[up] = 0;
  d2[up] = 0;
  const btScalar qa = d2.length2();
  if (qa > SIMD_EPSILON) {
    const btScalar qb = o2.dot(d2), qc = o2.length2() - r * r;
    const btScalar disc = qb * qb - qa * qc;
    if (disc >= 0) {
      const btScalar t = (-qb - std::sqrt(disc)) / qa;
      const btScalar along = origin[up] + direction[up] * t;
      // The quadratic describes an endless cylinder, so hits beyond the straight part are left to
      // the end spheres.
      if (t >= 0 && t <= maxDistance && along >= -h && along <= h) {
        result.distance = t;
        btVector3 n = origin + direction * t;
        n[up] = 0;
        result.normal = n.normalized();
        hit = true;
      }
    }
  }
  // Subtracting end moves each cap's centre to the origin, as RaySphere expects. The half of a
  // sphere buried in the cylinder cannot win wrongly, since the ray meets the capsule's outer
  // surface no later.
  for (const btVector3& end : {a, b}) {
    RayResult cap;
    if (RaySphere(origin - end, direction, r, maxDistance, cap) &&
        (!hit || cap.distance < result.distance)) {
      result = cap;
      hit = true;
    }
  }
  return hit;
}
}  // namespace

bool Ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
         const btVector3& direction, btScalar maxDistance, RayResult& result) {
  const int type = shape.getShapeType();
  if (type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE ||
      type == CAPSULE_SHAPE_PROXYTYPE) {
    const btVector3 origin = pose.invXform(from);
    // The transposed rotation is its inverse. A direction must not take the translation, and it
    // keeps its unit length, so distances need no conversion back.
    const btVector3 dir = pose.getBasis().transpose() * direction;
    bool hit = false;
    if (type == SPHERE_SHAPE_PROXYTYPE)
      hit = RaySphere(origin, dir, static_cast<const btSphereShape&>(shape).getRadius(),
                      maxDistance, result);
    else if (type == BOX_SHAPE_PROXYTYPE)
      hit = RayBox(origin, dir, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                   maxDistance, result);
    else
      hit = RayCapsule(origin, dir, static_cast<const btCapsuleShape&>(shape), maxDistance, result);
    if (hit) result.normal = pose.getBasis() * result.normal;
    return hit;
  }
  // Hulls and meshes: Bullet's own single-object ray test.
  const btVector3 to = from + direction * maxDistance;
  btCollisionWorld::ClosestRayResultCallback callback(from, to);
  btCollisionObject object;
  object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  object.setWorldTransform(pose);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &object,
                                  const_cast<btCollisionShape*>(&shape), pose, callback);
  if (!callback.hasHit()) return false;
  // The hit fraction runs from 0 to 1 over the ray: 0.25 of a maximum of 20 is a distance of 5.
  result.distance = callback.m_closestHitFraction * maxDistance;
  result.normal = callback.m_hitNormalWorld.normalized();
  return true;
}

btVector3 ClosestPoint(const btCollisionShape& shape, const btTransform& pose,
                       const btVector3& point) {
  const btVector3 local = pose.invXform(point);
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
      // Returning here for inside points also avoids normalizing a zero vector at the centre.
      if (local.length2() <= r * r) return point;
      return pose(local.normalized() * r);
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return pose(btVector3(btClamped(local.x(), -half.x(), half.x()),
                            btClamped(local.y(), -half.y(), half.y()),
                            btClamped(local.z(), -half.z(), half.z())));
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 a, b;
      CapsuleSegment(capsule, a, b);
      const btVector3 axisPoint = ClosestOnSegment(a, b, local);
      const btVector3 offset = local - axisPoint;
      const btScalar r = capsule.getRadius();
      if (offset.length2() <= r * r) return point;
      return pose(axisPoint + offset.normalized() * r);
    }
    default:
      break;
  }
  if (IsMesh(shape)) {
    btVector3 min, max;
    // The whole mesh's box is used, because the nearest triangle may lie far from the point.
    shape.getAabb(btTransform::getIdentity(), min, max);
    // Starting from the point itself means a mesh with no triangles gives the point back.
    btVector3 best = local;
    btScalar bestDistance = BT_LARGE_FLOAT;
    ForEachTriangle(static_cast<const btConcaveShape&>(shape), min, max, [&](const btVector3* t) {
      const btVector3 candidate = ClosestOnTriangle(local, t[0], t[1], t[2]);
      const btScalar distance = (candidate - local).length2();
      if (distance < bestDistance) {
        bestDistance = distance;
        best = candidate;
      }
    });
    return pose(best);
  }
  if (!shape.isConvex()) return point;
  // A sphere of radius 0 stands in for the point, so GJK can measure the distance from shape to
  // point.
  btSphereShape probe(0);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector gjk(static_cast<const btConvexShape*>(&shape), &probe, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = btTransform(btQuaternion::getIdentity(), point);
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  // Without a result, or when touching or inside, there is no gap to cross. Otherwise going
  // m_distance along the normal from the probe's point reaches the shape.
  if (!result.m_hasResult || result.m_distance <= 0) return point;
  // The collector holds the point on the probe (B) and the normal from A to B.
  return result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance;
}

}  // namespace engine::shape_tests

#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;
class btConvexShape;

namespace engine::shape_tests {

// Exact tests of one collider shape placed at `pose` against a query volume. Spheres, boxes and
// capsules have closed forms; convex hulls go through GJK; triangle meshes are walked triangle by
// triangle over the query's box.

bool SphereOverlaps(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre,
                    btScalar radius);
bool ConvexOverlaps(const btCollisionShape& shape, const btTransform& pose,
                    const btConvexShape& query, const btTransform& queryPose);

struct RayResult {
  btScalar distance = 0;
  btVector3 normal{0, 0, 0};
};
// The ray starts at `from`, `direction` is unit length; a ray starting inside a shape misses it.
bool Ray(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
         const btVector3& direction, btScalar maxDistance, RayResult& result);

// The point of the shape nearest to `point`; `point` itself when inside.
btVector3 ClosestPoint(const btCollisionShape& shape, const btTransform& pose,
                       const btVector3& point);

}  // namespace engine::shape_tests

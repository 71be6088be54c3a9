/*
 * Filters pairs in Bullet's broadphase. The group and mask bits are compared first, in both
 * directions; then SideOf reads what each object is from its user index and pointer, and the rules
 * on body, trigger and motion decide.
 */
#include "engine/physics/pair_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"

namespace engine {
namespace {
struct Side {
  const BodyProxy* body = nullptr;
  bool trigger = false;
  bool isStatic = false;
  bool dynamic = false;
};

Side SideOf(const btCollisionObject& object) {
  Side side;
  side.isStatic = object.isStaticObject();
  // A kinematic object is neither static nor dynamic here, so a trigger can pair with it while a
  // solid that is not dynamic cannot.
  side.dynamic = !object.isStaticOrKinematicObject();
  if (object.getUserIndex() == ColliderProxy::kColliderObject) {
    const auto* proxy = static_cast<const ColliderProxy*>(object.getUserPointer());
    side.body = proxy->body;
    side.trigger = proxy->trigger;
  } else {
    side.body = static_cast<const BodyProxy*>(object.getUserPointer());
  }
  return side;
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
      (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0)
    return false;
  const Side a = SideOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const Side b = SideOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (a.isStatic && b.isStatic) return false;
  // Objects without a body have null here, which must not count as one shared body.
  if (a.body != nullptr && a.body == b.body) return false;
  if (a.trigger || b.trigger) return true;
  return a.dynamic || b.dynamic;
}

}  // namespace engine

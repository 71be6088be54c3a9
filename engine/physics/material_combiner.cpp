#include "engine/physics/material_combiner.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"

namespace engine {
namespace {
// The collider of one side of a contact: the child shape of a compound carries it, a collider's
// own object carries it; the first collider of a body stands in otherwise.
const ColliderProxy* ColliderOf(const btCollisionObjectWrapper* wrap) {
  for (const btCollisionObjectWrapper* w = wrap; w != nullptr; w = w->m_parent) {
    if (const void* owner = w->getCollisionShape()->getUserPointer())
      return static_cast<const ColliderProxy*>(owner);
  }
  const btCollisionObject* object = wrap->getCollisionObject();
  if (object->getUserIndex() == ColliderProxy::kColliderObject)
    return static_cast<const ColliderProxy*>(object->getUserPointer());
  const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
  return body != nullptr && !body->solids.empty() ? body->solids.front() : nullptr;
}

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                      const btCollisionObjectWrapper* wrap1, int, int) {
  const ColliderProxy* a = ColliderOf(wrap0);
  const ColliderProxy* b = ColliderOf(wrap1);
  if (a == nullptr || b == nullptr) return false;
  point.m_combinedFriction =
      PhysicsMaterial::Combine(a->friction, a->frictionCombine, b->friction, b->frictionCombine);
  point.m_combinedRestitution =
      PhysicsMaterial::Combine(a->bounciness, a->bounceCombine, b->bounciness, b->bounceCombine);
  return true;
}
}  // namespace

void InstallMaterialCombiner() {
  gContactAddedCallback = &CombineMaterials;
}

}  // namespace engine

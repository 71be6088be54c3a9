#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

// Decides which pairs of collision objects Bullet looks at. Bullet's default would put static
// and kinematic objects in one group, so a kinematic trigger would never see a kinematic mover;
// here the layer matrix (through each object's group and mask) decides, then:
// - two static objects never pair;
// - parts of one body never pair with each other;
// - a trigger pairs with anything that moves (kinematic bodies included);
// - two solid colliders pair only when one of them is a dynamic body.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine

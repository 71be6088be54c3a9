#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/components_stamp.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace engine {

struct BodyProxy;
class Behaviour;
class GameObject;

// What the physics world keeps of a registered collider. It outlives the collider when the
// collider leaves during contact delivery, until the world is done walking its objects.
struct ColliderProxy {
  // Tells the collision objects of colliders from those of bodies (btCollisionObject user index).
  static constexpr int kColliderObject = 1;

  Collider* collider = nullptr;  // null once the collider has left
  Ref<Collider> ref;
  std::uint64_t id = 0;  // creation order of the collider: ties of query results go by it
  std::unique_ptr<btCollisionShape> shape;
  // Static colliders and triggers have an object of their own; solid colliders of a body are
  // children of its compound shape.
  std::unique_ptr<btCollisionObject> object;
  BodyProxy* body = nullptr;
  int childIndex = -1;        // in the body's compound
  btTransform localInBody;    // shape frame in the body's frame
  bool atBodyOrigin = false;  // localInBody is the identity: queries skip the product
  std::uint64_t poseVersion = ~std::uint64_t{0};
  Vector3 scale{1, 1, 1};
  bool shapeDirty = false;
  bool trigger = false;
  int layer = 0;
  float friction = 0.6f;
  float bounciness = 0;
  PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
  PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

  // The behaviours hearing this collider's contacts (of its object, then of its body's object)
  // and what they were read from.
  struct ReceiversKey {
    ComponentsStamp own;
    const GameObject* bodyObject = nullptr;
    ComponentsStamp body;
    bool operator==(const ReceiversKey&) const = default;
  };
  std::vector<Ref<Behaviour>> receivers;
  // Where the query grid filed this collider: its object's box when the grid was built, grown by
  // the grid's margin. The grid is right while the object's box stays inside.
  btVector3 filedMin{0, 0, 0};
  btVector3 filedMax{0, 0, 0};
  bool filed = false;
  ReceiversKey receiversKey;
  bool receiversRead = false;

  btTransform WorldTransform() const;
  // The pose of the shape given its body's pose.
  btTransform PoseFrom(const btTransform& bodyPose) const {
    return atBodyOrigin ? bodyPose : bodyPose * localInBody;
  }
  void SetLocalInBody(const btTransform& local);
  // The shape frame of the collider's object as it stands now.
  static btTransform ShapeFrameOf(const Collider& collider);
  void ReadMaterial();
};

}  // namespace engine

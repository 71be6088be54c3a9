/*
 * Mirrors live colliders, rigidbodies and joints into a Bullet world through proxies. Adding a
 * collider builds its shape and attaches it to the nearest registered body at or above it, or
 * makes it a static object when there is none; adding or removing a body moves the colliders
 * concerned over. Solids of a body are children of its compound, while its triggers get objects of
 * their own. Changes set dirty flags for later work, and removals asked for during contact
 * delivery wait for FlushRemovals.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_parts.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/finite_guard.h"
#include "engine/physics/joint.h"
#include "engine/physics/material_combiner.h"
#include "engine/physics/prediction_state.h"
#include "engine/physics/query_grid.h"
#include "engine/physics/ray_candidate.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// The newest world; each world remembers the one before it in previous_ and puts it back when
// destroyed.
PhysicsWorld* gCurrent = nullptr;

template <typename T>
void EraseValue(std::vector<T*>& values, const T* value) {
  values.erase(std::remove(values.begin(), values.end(), value), values.end());
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld(world, Options()) {}

PhysicsWorld::PhysicsWorld(World& world, Options options)
    : world_(world),
      bullet_(std::make_unique<BulletParts>()),
      contacts_(std::make_unique<ContactTracker>()),
      grid_(std::make_unique<QueryGrid>()) {
  // Set before the first object joins, because Bullet asks the filter as a pair forms.
  bullet_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bullet_->pairFilter);
  bullet_->dynamics.setInternalTickCallback(&PhysicsWorld::OnTick, this);
  InstallMaterialCombiner();
  if (IsFinite(options.gravity)) bullet_->dynamics.setGravity(ToBt(options.gravity));
  if (!options.layerSettings.empty()) LoadLayerSettings(options.layerSettings);
  previous_ = gCurrent;
  gCurrent = this;
  // The lambda keeps `this`, so the destructor has to remove it. autoSimulation is read at each
  // stage, so a switch takes effect at the next one.
  stageCallback_ = world_.AddStageCallback(FrameStage::Physics, [this] {
    if (autoSimulation) Simulate(world_.clock().fixedDeltaTime);
  });
  // What is live already joins now, bodies first so their colliders find them.
  for (Rigidbody* body : world_.FindObjectsOfType<Rigidbody>())
    if (body->isActiveAndEnabled()) Add(*body);
  for (Collider* collider : world_.FindObjectsOfType<Collider>())
    if (collider->isActiveAndEnabled()) Add(*collider);
  for (Joint* joint : world_.FindObjectsOfType<Joint>())
    if (joint->isActiveAndEnabled()) Add(*joint);
}

PhysicsWorld::~PhysicsWorld() {
  world_.RemoveStageCallback(stageCallback_);
  // Constraints point at the bodies, so they go before them. Clearing registered_ keeps a joint
  // that outlives the world from calling into it.
  for (Joint* joint : joints_) {
    if (joint->constraint_) bullet_->dynamics.removeConstraint(joint->constraint_.get());
    joint->constraint_.reset();
    joint->registered_ = false;
  }
  // Cuts the links both ways, so components that outlive the world count as unregistered.
  for (ColliderProxy* proxy : colliderOrder_) {
    proxy->collider->proxy_ = nullptr;
    proxy->collider = nullptr;
  }
  for (BodyProxy* body : bodyOrder_) {
    body->rigidbody->proxy_ = nullptr;
    body->rigidbody = nullptr;
  }
  auto& objects = bullet_->dynamics.getCollisionObjectArray();
  while (objects.size() > 0)
    bullet_->dynamics.removeCollisionObject(objects[objects.size() - 1]);
  if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (gCurrent == nullptr) throw std::logic_error("no PhysicsWorld exists");
  return *gCurrent;
}

bool PhysicsWorld::HasCurrent() {
  return gCurrent != nullptr;
}

Vector3 PhysicsWorld::gravity() const {
  return FromBt(bullet_->dynamics.getGravity());
}

void PhysicsWorld::set_gravity(const Vector3& gravity) {
  if (!IsFinite(gravity)) {
    Log::Error("PhysicsWorld.gravity: refused the non-finite vector ({}, {}, {})", gravity.x,
               gravity.y, gravity.z);
    return;
  }
  bullet_->dynamics.setGravity(ToBt(gravity));
  // Bullet's own setGravity passes over sleeping bodies; ApplyBodySettings hands the new value to
  // each body and wakes the dynamic ones.
  for (BodyProxy* body : bodyOrder_)
    ApplyBodySettings(*body);
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() {
  return bullet_->dynamics;
}

// A missing file counts as success and gives the default layers; on failure the settings in use
// stay.
bool PhysicsWorld::LoadLayerSettings(const std::filesystem::path& file) {
  std::string error;
  std::optional<LayerSettings> settings = LayerSettings::Load(file, error);
  if (!settings) {
    Log::Error("Layer settings not loaded: {}", error);
    return false;
  }
  LayerMask::SetSettings(*settings);
  RefreshLayerFilter();
  return true;
}

// Bullet takes group and mask when an object is added, so a new matrix takes hold only by removing
// and adding again. Solids of a body have no object of their own and are covered by their body.
void PhysicsWorld::RefreshLayerFilter() {
  for (BodyProxy* body : bodyOrder_)
    ReAddBody(*body);
  for (ColliderProxy* proxy : colliderOrder_) {
    if (!proxy->object) continue;
    RemoveObject(*proxy->object);
    AddObject(*proxy->object, proxy->layer);
  }
}

// ---- colliders

BodyProxy* PhysicsWorld::BodyFor(const Collider& collider) const {
  // Starts at the collider's own object. A Rigidbody that is not registered, and so has no proxy,
  // is passed over and the search goes on upward.
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    const Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body != nullptr && body->proxy_ != nullptr) return body->proxy_;
  }
  return nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.proxy_ != nullptr) return;
  auto owned = std::make_unique<ColliderProxy>();
  ColliderProxy& proxy = *owned;
  proxy.collider = &collider;
  proxy.ref = &collider;
  proxy.id = collider.instanceId();
  proxy.trigger = collider.isTrigger();
  proxy.layer = collider.gameObject().layer();
  proxy.ReadMaterial();
  proxy.scale = collider.transform().lossyScale();
  // The shape needs proxy.scale and must exist before Attach, which hands it to Bullet.
  RebuildShape(proxy);
  collider.proxy_ = &proxy;
  colliders_[&collider] = std::move(owned);
  colliderOrder_.push_back(&proxy);
  contacts_->MakeRoomFor(colliderOrder_.size());
  Attach(proxy, BodyFor(collider));
  // Room for the behaviours that may hear its contacts, made as it joins and not at its first
  // contact, in the middle of a level.
  std::size_t components = collider.gameObject().componentCount();
  // The body's object counts only when it is another one: 3 components on the collider's object
  // and 4 on the body's reserve 7.
  if (proxy.body != nullptr && &proxy.body->rigidbody->gameObject() != &collider.gameObject())
    components += proxy.body->rigidbody->gameObject().componentCount();
  proxy.receivers.reserve(components);
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  auto found = colliders_.find(&collider);
  if (found == colliders_.end()) return;
  ColliderProxy& proxy = *found->second;
  // Exits go out while the collider still stands; what they do is deferred like any callback's.
  Delivering([&] { contacts_->Forget(proxy); });
  // Delivering the exits may change the map, so the old iterator and `proxy` are not used again.
  found = colliders_.find(&collider);
  if (found == colliders_.end()) return;
  std::unique_ptr<ColliderProxy> owned = std::move(found->second);
  colliders_.erase(found);
  EraseValue(colliderOrder_, owned.get());
  contacts_->MakeRoomFor(colliderOrder_.size());
  collider.proxy_ = nullptr;
  // A null collider marks the proxy as leaving; Remove(Rigidbody) then does not attach it again.
  owned->collider = nullptr;
  structureDirty_ = true;
  // During delivery the proxy may still be in use further up the call stack, so it is kept whole,
  // its Bullet object included, until FlushRemovals.
  if (deliveryDepth_ > 0) {
    pendingColliderRemovals_.push_back(std::move(owned));
  } else {
    DestroyProxy(*owned);
  }
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
  if (collider.proxy_ == nullptr) return;
  collider.proxy_->shapeDirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::DestroyProxy(ColliderProxy& proxy) {
  Detach(proxy);
}

void PhysicsWorld::RebuildShape(ColliderProxy& proxy) {
  proxy.shape = proxy.collider->MakeShape(proxy.scale);
  proxy.shape->setUserPointer(&proxy);
  proxy.shapeDirty = false;
}

// Gives the collider one of three forms: a solid of a body becomes a child of the body's compound,
// a trigger of a body becomes a kinematic object of its own, and a collider without a body becomes
// a static object. The proxy must have its shape and be detached from whatever held it before.
void PhysicsWorld::Attach(ColliderProxy& proxy, BodyProxy* body) {
  proxy.body = body;
  const Collider& collider = *proxy.collider;
  proxy.poseVersion = collider.transform().poseVersion();
  const btTransform frame = ColliderProxy::ShapeFrameOf(collider);
  // Taken against Bullet's pose, which may be shifted from the object's. With the body at (0, 1,
  // 0) and the shape at (0, 3, 0), both unrotated, this gives (0, 2, 0).
  if (body != nullptr) proxy.SetLocalInBody(body->body->getWorldTransform().inverse() * frame);
  if (body != nullptr && !proxy.trigger) {
    body->solids.push_back(&proxy);
    RebuildCompound(*body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(proxy.shape.get());
  object->setUserPointer(&proxy);
  object->setUserIndex(ColliderProxy::kColliderObject);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (body != nullptr) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet skips pairs in which both objects sleep; this keeps the trigger awake.
    object->setActivationState(DISABLE_DEACTIVATION);
    body->triggers.push_back(&proxy);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  object->setCollisionFlags(flags);
  object->setWorldTransform(frame);
  object->setInterpolationWorldTransform(frame);
  proxy.object = std::move(object);
  AddObject(*proxy.object, proxy.layer);
}

void PhysicsWorld::Detach(ColliderProxy& proxy) {
  if (proxy.object) {
    RemoveObject(*proxy.object);
    proxy.object.reset();
  }
  BodyProxy* body = proxy.body;
  proxy.body = nullptr;
  if (body == nullptr) return;
  EraseValue(body->triggers, &proxy);
  const std::size_t solids = body->solids.size();
  EraseValue(body->solids, &proxy);
  // Rebuilds only when the proxy was a solid, as triggers are not children of the compound.
  if (body->solids.size() != solids) RebuildCompound(*body);
}

void PhysicsWorld::AddObject(btCollisionObject& object, int layer) {
  gridStale_ = true;
  // Layer 3 gives group 8; the mask is that layer's row of the matrix, with bit b standing for
  // layer b. The layer must be in 0..31.
  const int group = static_cast<int>(1u << layer);
  const int mask = static_cast<int>(LayerMask::settings().collides[layer]);
  bullet_->dynamics.addCollisionObject(&object, group, mask);
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
  gridStale_ = true;
  bullet_->dynamics.removeCollisionObject(&object);
}

void PhysicsWorld::UpdateAabb(btCollisionObject& object) {
  bullet_->dynamics.updateSingleAabb(&object);
  CheckFiled(object);
}

void PhysicsWorld::CheckFiled(const btCollisionObject& object) {
  // The grid stays usable as long as the live box lies inside the box the collider was filed with.
  // Filed from -1 to 1 in x, a live box from 0.5 to 1.2 makes it stale.
  if (gridStale_) return;
  const btBroadphaseProxy* box = object.getBroadphaseHandle();
  auto inside = [box](const ColliderProxy& proxy) {
    return box != nullptr && proxy.filed && proxy.filedMin.x() <= box->m_aabbMin.x() &&
           proxy.filedMin.y() <= box->m_aabbMin.y() && proxy.filedMin.z() <= box->m_aabbMin.z() &&
           box->m_aabbMax.x() <= proxy.filedMax.x() && box->m_aabbMax.y() <= proxy.filedMax.y() &&
           box->m_aabbMax.z() <= proxy.filedMax.z();
  };
  if (object.getUserIndex() == ColliderProxy::kColliderObject) {
    gridStale_ = !inside(*static_cast<const ColliderProxy*>(object.getUserPointer()));
    return;
  }
  // Solids share the body's one broadphase box, so that whole box must fit in the filed box of
  // each.
  for (const ColliderProxy* solid :
       static_cast<const BodyProxy*>(object.getUserPointer())->solids) {
    if (!inside(*solid)) {
      gridStale_ = true;
      return;
    }
  }
}

// ---- bodies

void PhysicsWorld::Add(Rigidbody& rigidbody) {
  if (rigidbody.proxy_ != nullptr) return;
  auto owned = std::make_unique<BodyProxy>();
  BodyProxy& body = *owned;
  body.rigidbody = &rigidbody;
  body.ref = &rigidbody;
  // No tree of children: bodies have one collider or a few, and Bullet then pairs the children
  // directly instead of matching two trees and caching their pairs.
  body.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, body.compound.get());
  body.body = std::make_unique<btRigidBody>(info);
  body.body->setUserPointer(&body);
  body.body->setUserIndex(BodyProxy::kBodyObject);
  const Transform& transform = rigidbody.transform();
  const btTransform pose = ToBt(transform.position(), transform.rotation());
  body.body->setWorldTransform(pose);
  body.body->setInterpolationWorldTransform(pose);
  body.lastGoodPose = pose;
  body.poseVersion = transform.poseVersion();
  // Set before the colliders are looked at, because BodyFor recognises a body by its proxy.
  rigidbody.proxy_ = &body;
  bodies_[&rigidbody] = std::move(owned);
  bodyOrder_.push_back(&body);
  // Colliders of its hierarchy that now belong to it move in, in their registration order.
  std::vector<ColliderProxy*> joining;
  for (Collider* collider : rigidbody.GetComponentsInChildren<Collider>()) {
    ColliderProxy* proxy = collider->proxy_;
    // Skips colliders that are not registered, those already here and those with a nearer body of
    // their own.
    if (proxy != nullptr && proxy->body != &body && BodyFor(*collider) == &body)
      joining.push_back(proxy);
  }
  std::sort(joining.begin(), joining.end(),
            [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
  for (ColliderProxy* proxy : joining) {
    Detach(*proxy);
    Attach(*proxy, &body);
  }
  RebuildCompound(body);
  ReAddBody(body);
  jointsDirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
  auto found = bodies_.find(&rigidbody);
  if (found == bodies_.end()) return;
  std::unique_ptr<BodyProxy> owned = std::move(found->second);
  bodies_.erase(found);
  BodyProxy& body = *owned;
  RemoveJointsOf(body);
  EraseValue(bodyOrder_, &body);
  // With both links cut, BodyFor passes this body by and RebuildCompound stops early during the
  // detaching below.
  rigidbody.proxy_ = nullptr;
  body.rigidbody = nullptr;
  // A copy, since Detach edits both lists.
  std::vector<ColliderProxy*> members = body.solids;
  members.insert(members.end(), body.triggers.begin(), body.triggers.end());
  for (ColliderProxy* proxy : members)
    Detach(*proxy);
  if (deliveryDepth_ > 0) {
    pendingBodyRemovals_.push_back(std::move(owned));
  } else {
    DestroyBody(body);
  }
  // The colliders stay: static now, or parts of a body further up.
  for (ColliderProxy* proxy : members) {
    if (proxy->collider != nullptr) Attach(*proxy, BodyFor(*proxy->collider));
  }
  structureDirty_ = true;
}

void PhysicsWorld::DestroyBody(BodyProxy& body) {
  if (body.inWorld) bullet_->dynamics.removeRigidBody(body.body.get());
  body.inWorld = false;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
  if (rigidbody.proxy_ == nullptr) return;
  // Freezing or freeing rotation may move the body's frame.
  RebuildCompound(*rigidbody.proxy_);
  ReAddBody(*rigidbody.proxy_);
}

void PhysicsWorld::RebuildCompound(BodyProxy& body) {
  // May rewrite each member's localInBody, so it runs before the children are added from it.
  if (body.rigidbody != nullptr) PlaceFrame(body);
  btCompoundShape& compound = *body.compound;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  for (std::size_t i = 0; i < body.solids.size(); ++i) {
    ColliderProxy& proxy = *body.solids[i];
    // In the object's frame, where the inertia is taken about.
    compound.addChildShape(body.shifted ? body.shift * proxy.localInBody : proxy.localInBody,
                           proxy.shape.get());
    proxy.childIndex = static_cast<int>(i);
  }
  compound.recalculateLocalAabb();
  gridStale_ = true;
  if (body.rigidbody == nullptr) return;  // leaving
  // A lone solid on a body with frozen rotation is used directly. The compound is filled all the
  // same, because ApplyBodySettings takes the inertia from it.
  btCollisionShape* shape = body.shifted ? body.solids.front()->shape.get() : &compound;
  btRigidBody& rb = *body.body;
  if (rb.getCollisionShape() != shape) {
    rb.setCollisionShape(shape);
    // The pairs' algorithms were made for the shape before.
    if (body.inWorld)
      bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rb.getBroadphaseHandle(),
                                                                         &bullet_->dispatcher);
  }
  ApplyBodySettings(body);
  if (body.inWorld) UpdateAabb(rb);
}

// Decides whether Bullet's body frame is the object's or that of its only solid. The second form
// needs exactly one solid and all three rotation axes frozen: Bullet turns a body about its
// frame's origin, so moving that origin would show on a body that can turn. With the solid at (0,
// 1, 0) and a trigger at (0, 3, 0), the shift is (0, 1, 0), the solid ends at the origin and the
// trigger at (0, 2, 0).
void PhysicsWorld::PlaceFrame(BodyProxy& body) {
  auto inObject = [&body](const ColliderProxy& proxy) {
    return body.shifted ? body.shift * proxy.localInBody : proxy.localInBody;
  };
  ColliderProxy* only = body.solids.size() == 1 ? body.solids.front() : nullptr;
  const btTransform onlyInObject = only != nullptr ? inObject(*only) : btTransform::getIdentity();
  const bool frozen = HasAll(body.rigidbody->constraints(), RigidbodyConstraints::FreezeRotation);
  const bool shifted = only != nullptr && frozen;
  if (shifted == body.shifted && (!shifted || only->atBodyOrigin)) return;
  // Members keep their place in the object's frame; the body's pose is the object's, shifted.
  const btTransform shift = shifted ? onlyInObject : btTransform::getIdentity();
  // Both poses are read with the old shift and turned back with the new one below, so the object
  // itself does not move.
  const btTransform objectPose = body.ObjectPose();
  const btTransform lastGood = body.ObjectPoseOf(body.lastGoodPose);
  const btTransform unshift = shift.inverse();
  for (auto* members : {&body.solids, &body.triggers}) {
    for (ColliderProxy* proxy : *members) {
      const btTransform local = inObject(*proxy);
      proxy->SetLocalInBody(shifted ? unshift * local : local);
    }
  }
  if (shifted) only->SetLocalInBody(btTransform::getIdentity());
  body.shift = shift;
  body.unshift = unshift;
  body.shifted = shifted;
  const btTransform pose = body.BulletPoseOf(objectPose);
  body.body->setWorldTransform(pose);
  body.body->setInterpolationWorldTransform(pose);
  body.lastGoodPose = body.BulletPoseOf(lastGood);
  // Joint frames are given in body space, so a moved frame means making them again.
  jointsDirty_ = true;
}

void PhysicsWorld::ReAddBody(BodyProxy& body) {
  gridStale_ = true;
  // The body is out while its settings change, because Bullet reads the flags when a body is
  // added, both to tell static bodies from the rest and to decide whether to give it the world's
  // gravity.
  if (body.inWorld) bullet_->dynamics.removeRigidBody(body.body.get());
  ApplyBodySettings(body);
  // The rigidbody's own layer filters the whole body, whatever layers its solids are on.
  const int layer = body.layer = body.rigidbody->gameObject().layer();
  bullet_->dynamics.addRigidBody(body.body.get(), static_cast<int>(1u << layer),
                                 static_cast<int>(LayerMask::settings().collides[layer]));
  body.inWorld = true;
}

void PhysicsWorld::ApplyBodySettings(BodyProxy& body) {
  const Rigidbody& settings = *body.rigidbody;
  btRigidBody& rb = *body.body;
  int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (settings.isKinematic()) {
    // Bullet marks a body of mass 0 as static, so the flags are set after this.
    rb.setMassProps(0, btVector3(0, 0, 0));
    // Kinematic, not static: the pair filter must see it as something that moves.
    flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    rb.setCollisionFlags(flags);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (body.compound->getNumChildShapes() > 0)
      body.compound->calculateLocalInertia(settings.mass(), inertia);
    // Bullet reads zero inertia as unable to turn, so a body without solids gets its mass on each
    // axis: mass 2 gives (2, 2, 2).
    if (inertia.isZero()) inertia.setValue(settings.mass(), settings.mass(), settings.mass());
    rb.setMassProps(settings.mass(), inertia);
    rb.updateInertiaTensor();
    // Bullet ignores a plain setActivationState in this state, so a body that was kinematic needs
    // the forced call before it can sleep again.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  // Comes after the mass, because Bullet multiplies gravity by it to store a force.
  if (settings.useGravity()) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(bullet_->dynamics.getGravity());
  } else {
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  // Drag is applied before each step, the way game code expects it (see PrepareBodies).
  rb.setDamping(0, 0);
  const RigidbodyConstraints c = settings.constraints();
  using enum RigidbodyConstraints;
  // A factor of 0 cancels motion along that world axis: FreezePositionY gives (1, 0, 1).
  rb.setLinearFactor(btVector3(HasAny(c, FreezePositionX) ? 0 : 1,
                               HasAny(c, FreezePositionY) ? 0 : 1,
                               HasAny(c, FreezePositionZ) ? 0 : 1));
  rb.setAngularFactor(btVector3(HasAny(c, FreezeRotationX) ? 0 : 1,
                                HasAny(c, FreezeRotationY) ? 0 : 1,
                                HasAny(c, FreezeRotationZ) ? 0 : 1));
}

// ---- deferred removal

void PhysicsWorld::FlushRemovals() {
  // Colliders first: they still point at the bodies that are going.
  std::vector<std::unique_ptr<ColliderProxy>> colliders = std::move(pendingColliderRemovals_);
  // Both lists are moved out before the work starts, leaving the members empty for removals queued
  // from here on.
  std::vector<std::unique_ptr<BodyProxy>> bodies = std::move(pendingBodyRemovals_);
  for (auto& proxy : colliders)
    DestroyProxy(*proxy);
  for (auto& body : bodies)
    DestroyBody(*body);
}

}  // namespace engine

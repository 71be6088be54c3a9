/*
 * Advances the simulation and keeps engine transforms and Bullet's poses in agreement. Simulate
 * pushes transforms into Bullet, applies requested moves and drag, runs one Bullet step, writes
 * the new poses back and then delivers contacts. Pose versions tell the two directions apart: a
 * version that differs from the stored one means code moved the object, so WriteBack stores the
 * versions its own writes produce. Bodies are synced before colliders, because a collider's place
 * in its body is measured from the body's current pose.
 */
#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_parts.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Velocities are checked along with the pose, since a bad velocity would spoil the pose at the
// next step.
bool IsFinitePose(const btTransform& pose, const btRigidBody& body) {
  auto finite = [](const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
  };
  const btQuaternion q = pose.getRotation();
  return finite(pose.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) &&
         std::isfinite(q.z()) && std::isfinite(q.w()) && finite(body.getLinearVelocity()) &&
         finite(body.getAngularVelocity());
}

// Squared lengths are compared to avoid a root. The absolute value of the dot product is used
// because q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-6f;
  return (a.getOrigin() - b.getOrigin()).length2() < kTolerance * kTolerance &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < kTolerance;
}
}  // namespace

// Bullet calls this from inside stepSimulation. A prediction must not disturb contact state, so
// its manifolds are not read.
void PhysicsWorld::OnTick(btDynamicsWorld* dynamics, float) {
  auto* self = static_cast<PhysicsWorld*>(dynamics->getWorldUserInfo());
  if (self->predicting()) return;
  self->contacts_->ReadManifolds(*dynamics->getDispatcher(), self->step_);
}

void PhysicsWorld::Simulate(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Error("PhysicsWorld.Simulate: refused the step of {} s (expected a positive time)",
               seconds);
    return;
  }
  // Contact callbacks run while the tracker is delivering, and a nested step would change the
  // contacts under it.
  if (deliveryDepth_ > 0) {
    Log::Error("PhysicsWorld.Simulate: refused inside a contact callback; step after it returns");
    return;
  }
  FullSync();
  BuildJoints();
  PrepareBodies(seconds);
  // Raised before the step, so that OnTick records contacts under the same number that Deliver is
  // given below.
  ++step_;
  // With zero substeps Bullet takes a single step of exactly `seconds`, without splitting it or
  // carrying time over.
  bullet_->dynamics.stepSimulation(seconds, 0);
  // The step moved the boxes of whatever moves.
  for (BodyProxy* body : bodyOrder_)
    CheckFiled(*body->body);
  // Comes before delivery, so that contact callbacks see the transforms of this step.
  WriteBack();
  if (!predicting()) Delivering([&] { contacts_->Deliver(step_); });
}

// Lets queries call it freely: with no pose changed anywhere and no structural change pending it
// costs two comparisons.
void PhysicsWorld::SyncTransforms() {
  if (!structureDirty_ && syncedPoseVersion_ == Transform::anyPoseVersion()) return;
  FullSync();
}

void PhysicsWorld::FullSync() {
  for (BodyProxy* body : bodyOrder_)
    SyncBody(*body);
  for (std::size_t i = 0; i < colliderOrder_.size(); ++i)
    SyncCollider(*colliderOrder_[i]);
  syncedPoseVersion_ = Transform::anyPoseVersion();
  structureDirty_ = false;
}

// Takes over a pose set by code. A changed version alone is not enough: if the pose comes out the
// same, the body is neither moved nor woken.
void PhysicsWorld::SyncBody(BodyProxy& body) {
  const Transform& transform = body.rigidbody->transform();
  if (body.rigidbody->gameObject().layer() != body.layer) ReAddBody(body);
  if (transform.poseVersion() == body.poseVersion) return;
  body.poseVersion = transform.poseVersion();
  const btTransform pose = body.BulletPoseOf(ToBt(transform.position(), transform.rotation()));
  btRigidBody& rb = *body.body;
  if (SamePose(pose, rb.getWorldTransform())) return;
  // Code moved the object: the body follows at once.
  rb.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and its
  // world pose, so that gap is kept. For a dynamic body the jump is no motion, and both poses must
  // match.
  if (!rb.isKinematicObject()) {
    rb.setInterpolationWorldTransform(pose);
    rb.activate(true);
  }
  // A later recovery from a blow-up then returns here and not to where the body was before the
  // move.
  body.lastGoodPose = pose;
  UpdateAabb(rb);
  FollowBody(body);
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
  Collider& collider = *proxy.collider;
  const Transform& transform = collider.transform();
  const int layer = collider.gameObject().layer();
  const bool trigger = collider.isTrigger();
  const bool moved = transform.poseVersion() != proxy.poseVersion;
  // Most of the work below is skipped when neither pose, shape, layer nor trigger flag has
  // changed.
  if (!moved && !proxy.shapeDirty && layer == proxy.layer && trigger == proxy.trigger) return;
  proxy.poseVersion = transform.poseVersion();
  proxy.ReadMaterial();
  const Vector3 scale = transform.lossyScale();
  BodyProxy* body = moved ? BodyFor(collider) : proxy.body;
  if (proxy.shapeDirty || scale != proxy.scale || layer != proxy.layer ||
      trigger != proxy.trigger || body != proxy.body) {
    // Anything but a move: take it out and put it back as it is now.
    Detach(proxy);
    proxy.scale = scale;
    proxy.layer = layer;
    proxy.trigger = trigger;
    RebuildShape(proxy);
    Attach(proxy, body);
    return;
  }
  const btTransform frame = ColliderProxy::ShapeFrameOf(collider);
  if (body == nullptr) {
    // Without a body the collider has an object of its own, placed directly in the world.
    if (SamePose(frame, proxy.object->getWorldTransform())) return;
    proxy.object->setWorldTransform(frame);
    UpdateAabb(*proxy.object);
    return;
  }
  // With an unturned body at x = 10 and the shape at x = 12, the local offset is x = 2. A collider
  // carried along by its body keeps this offset, and the next line then stops early; its trigger
  // object was already moved by FollowBody.
  const btTransform local = body->body->getWorldTransform().inverse() * frame;
  if (SamePose(local, proxy.localInBody)) return;
  proxy.SetLocalInBody(local);
  if (proxy.object) {
    proxy.object->setWorldTransform(frame);
    UpdateAabb(*proxy.object);
  } else if (body->shifted) {
    // The body's frame was at this collider's shape: it moves with it.
    RebuildCompound(*body);
  } else {
    body->compound->updateChildTransform(proxy.childIndex, local);
    // A body outside the world has no broadphase box to update; the changed child is picked up
    // when it is added.
    if (body->inWorld) UpdateAabb(*body->body);
  }
}

// Triggers of a body are separate objects that Bullet does not move with it, so they are placed by
// hand whenever the body moves.
void PhysicsWorld::FollowBody(BodyProxy& body) {
  const btTransform& pose = body.body->getWorldTransform();
  for (ColliderProxy* proxy : body.triggers) {
    proxy->object->setWorldTransform(proxy->PoseFrom(pose));
    UpdateAabb(*proxy->object);
  }
}

void PhysicsWorld::PrepareBodies(float seconds) {
  for (BodyProxy* body : bodyOrder_) {
    btRigidBody& rb = *body->body;
    const Rigidbody& settings = *body->rigidbody;
    if (body->moveRequested) {
      // A request is used up by one step.
      body->moveRequested = false;
      const btTransform target = body->BulletPoseOf(body->moveTarget);
      rb.setWorldTransform(target);
      // A body put somewhere by code is moving, however long it lay still before.
      rb.activate(true);
      // The step updates the boxes of moving bodies itself.
      if (!rb.isKinematicObject()) rb.setInterpolationWorldTransform(target);
      body->movedThisStep = true;
      if (!body->triggers.empty()) FollowBody(*body);
    }
    // Taken before drag is applied, so it holds the velocity the body brought into the step.
    body->velocityBeforeStep = rb.getLinearVelocity();
    if (rb.isKinematicObject() || !rb.isActive()) continue;
    // Drag 2 over 0.02 s keeps 0.96 of the velocity. Drag 100 would give -1, so the factor stops
    // at 0 and the body halts instead of turning back.
    if (settings.drag() > 0)
      rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1 - seconds * settings.drag()));
    if (settings.angularDrag() > 0)
      rb.setAngularVelocity(rb.getAngularVelocity() *
                            std::max(0.0f, 1 - seconds * settings.angularDrag()));
  }
}

void PhysicsWorld::WriteBack() {
  for (BodyProxy* body : bodyOrder_) {
    btRigidBody& rb = *body->body;
    const bool moved = body->movedThisStep;
    // Cleared before the skip below, so the flag never lasts into another step.
    body->movedThisStep = false;
    // Bullet takes a body whose box overflows out of the simulation: that is a blow-up too.
    const bool disabled = rb.getActivationState() == DISABLE_SIMULATION;
    // Kinematic bodies are written back only if moved by request, dynamic ones only while awake; a
    // disabled body goes on to the recovery.
    if (rb.isKinematicObject() ? !moved : !rb.isActive() && !disabled) continue;
    btTransform pose = rb.getWorldTransform();
    if (disabled || !IsFinitePose(pose, rb)) {
      Log::Error(
          "Rigidbody of '{}' reached a non-finite pose; it is put back where it last was, "
          "at rest",
          body->rigidbody->name());
      // The forced call is needed because setActivationState ignores a body whose simulation is
      // disabled.
      rb.forceActivationState(ACTIVE_TAG);
      pose = body->lastGoodPose;
      rb.setWorldTransform(pose);
      rb.setInterpolationWorldTransform(pose);
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.clearForces();
      UpdateAabb(rb);
    }
    body->lastGoodPose = pose;
    Transform& transform = body->rigidbody->transform();
    // Bullet's body frame can differ from the object's own, so the pose is converted back before
    // it reaches the transform.
    const btTransform objectPose = body->ObjectPoseOf(pose);
    transform.SetPositionAndRotation(FromBt(objectPose.getOrigin()),
                                     FromBt(objectPose.getRotation()));
    // Records the version of this write, and of the colliders moved by it, so that the next sync
    // does not mistake it for a move made by code.
    body->poseVersion = transform.poseVersion();
    for (ColliderProxy* proxy : body->solids)
      if (proxy->collider != nullptr)
        proxy->poseVersion = proxy->collider->transform().poseVersion();
    for (ColliderProxy* proxy : body->triggers)
      proxy->poseVersion = proxy->collider->transform().poseVersion();
    // Triggers of kinematic bodies were already moved in PrepareBodies.
    if (!rb.isKinematicObject() && !body->triggers.empty()) FollowBody(*body);
  }
}

}  // namespace engine

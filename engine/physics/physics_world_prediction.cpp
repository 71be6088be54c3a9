/*
 * Saves the state of the bodies before steps are run ahead, and puts it back afterwards. The
 * existence of prediction_ is itself the flag that predicting() reads, so the two calls must come
 * in pairs and cannot nest. Restoring covers both sides of a body, the Bullet state and the
 * object's transform, along with the step counter.
 */
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/prediction_state.h"

namespace engine {

using physics_detail::FromBt;

void PhysicsWorld::BeginPrediction() {
  // A second Begin would overwrite the saved poses with predicted ones, so the first snapshot is
  // kept.
  if (predicting()) {
    Log::Error("PhysicsWorld.BeginPrediction: a prediction is running already");
    return;
  }
  // Code may have moved objects since the last step: those poses are the ones to come back to.
  FullSync();
  prediction_ = std::make_unique<Prediction>();
  prediction_->step = step_;
  prediction_->bodies.reserve(bodyOrder_.size());
  for (BodyProxy* body : bodyOrder_) {
    const btRigidBody& rb = *body->body;
    prediction_->bodies.push_back({body->ref, rb.getWorldTransform(),
                                   rb.getInterpolationWorldTransform(), rb.getLinearVelocity(),
                                   rb.getAngularVelocity(), rb.getTotalForce(), rb.getTotalTorque(),
                                   rb.getActivationState(), rb.getDeactivationTime(),
                                   body->moveRequested, body->moveTarget, body->lastGoodPose});
  }
}

void PhysicsWorld::EndPrediction() {
  if (!predicting()) {
    Log::Error("PhysicsWorld.EndPrediction: no prediction is running");
    return;
  }
  for (const Prediction::SavedBody& saved : prediction_->bodies) {
    // Looked up again rather than kept as a proxy pointer, because a proxy may be destroyed while
    // the prediction runs.
    const auto found = bodies_.find(saved.rigidbody.get());
    if (found == bodies_.end()) continue;  // it left during the prediction
    BodyProxy& body = *found->second;
    btRigidBody& rb = *body.body;
    rb.setWorldTransform(saved.pose);
    rb.setInterpolationWorldTransform(saved.interpolationPose);
    rb.setLinearVelocity(saved.velocity);
    rb.setAngularVelocity(saved.angularVelocity);
    // The apply calls add to what is there, so forces left from the prediction must be cleared
    // first.
    rb.clearForces();
    rb.applyCentralForce(saved.force);
    rb.applyTorque(saved.torque);
    // The plain setActivationState leaves a body alone when its deactivation or simulation is
    // disabled; the forced one always restores the state.
    rb.forceActivationState(saved.activationState);
    rb.setDeactivationTime(saved.deactivationTime);
    body.moveRequested = saved.moveRequested;
    body.moveTarget = saved.moveTarget;
    body.lastGoodPose = saved.lastGoodPose;
    body.movedThisStep = false;
    if (body.inWorld) UpdateAabb(rb);
    Transform& transform = body.rigidbody->transform();
    // The body's frame may sit at its solid's shape instead of the object's origin, hence the
    // conversion.
    const btTransform objectPose = body.ObjectPoseOf(saved.pose);
    transform.SetPositionAndRotation(FromBt(objectPose.getOrigin()),
                                     FromBt(objectPose.getRotation()));
    // Read after the transform is written, so that this write is not taken for a move made by
    // code; the colliders below need the same.
    body.poseVersion = transform.poseVersion();
    for (ColliderProxy* proxy : body.solids)
      if (proxy->collider != nullptr)
        proxy->poseVersion = proxy->collider->transform().poseVersion();
    for (ColliderProxy* proxy : body.triggers)
      proxy->poseVersion = proxy->collider->transform().poseVersion();
    FollowBody(body);
  }
  step_ = prediction_->step;
  // Comes last: the loop reads the snapshot, and predicting() stays true until everything is back.
  prediction_.reset();
}

}  // namespace engine

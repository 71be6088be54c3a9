/*
 * Makes a ball-like joint with a limited twist and two limited swings from Bullet's six-axis
 * constraint. Setters refuse values that are not finite, store the rest as given and call Changed;
 * ordering, sign and range are only put right in MakeConstraint. A getter therefore returns what
 * was set, which may be wider than what Bullet enforces.
 */
#include "engine/physics/character_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>

#include "engine/math/math.h"
#include "engine/physics/finite_guard.h"
#include "engine/reflect/type_builder.h"

namespace engine {

// Plain fields carry no check of their own; a limit is checked as a whole when it is given to the
// joint.
FG_DEFINE_TYPE(SoftJointLimit) {
  type.Field("limit", &SoftJointLimit::limit)
      .Field("bounciness", &SoftJointLimit::bounciness)
      .Field("contactDistance", &SoftJointLimit::contactDistance);
}

FG_DEFINE_TYPE(CharacterJoint) {
  type.Property("axis", &CharacterJoint::axis, &CharacterJoint::set_axis)
      .Property("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::set_swingAxis)
      .Property("lowTwistLimit", &CharacterJoint::lowTwistLimit, &CharacterJoint::set_lowTwistLimit)
      .Property("highTwistLimit", &CharacterJoint::highTwistLimit,
                &CharacterJoint::set_highTwistLimit)
      .Property("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::set_swing1Limit)
      .Property("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::set_swing2Limit);
}

namespace {
// One bad field refuses the whole limit, so the joint keeps its old one and not a mix.
bool AcceptLimit(const SoftJointLimit& limit, const char* call, const Object& owner) {
  return AcceptFinite(limit.limit, call, owner) && AcceptFinite(limit.bounciness, call, owner) &&
         AcceptFinite(limit.contactDistance, call, owner);
}
}  // namespace

void CharacterJoint::set_axis(const Vector3& axis) {
  if (!AcceptFinite(axis, "CharacterJoint.axis", *this)) return;
  axis_ = axis;
  Changed();
}

void CharacterJoint::set_swingAxis(const Vector3& swingAxis) {
  if (!AcceptFinite(swingAxis, "CharacterJoint.swingAxis", *this)) return;
  swingAxis_ = swingAxis;
  Changed();
}

void CharacterJoint::set_lowTwistLimit(const SoftJointLimit& limit) {
  if (!AcceptLimit(limit, "CharacterJoint.lowTwistLimit", *this)) return;
  lowTwist_ = limit;
  Changed();
}

void CharacterJoint::set_highTwistLimit(const SoftJointLimit& limit) {
  if (!AcceptLimit(limit, "CharacterJoint.highTwistLimit", *this)) return;
  highTwist_ = limit;
  Changed();
}

void CharacterJoint::set_swing1Limit(const SoftJointLimit& limit) {
  if (!AcceptLimit(limit, "CharacterJoint.swing1Limit", *this)) return;
  swing1_ = limit;
  Changed();
}

void CharacterJoint::set_swing2Limit(const SoftJointLimit& limit) {
  if (!AcceptLimit(limit, "CharacterJoint.swing2Limit", *this)) return;
  swing2_ = limit;
  Changed();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& own,
                                                                  btRigidBody& connected,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
  // Twist about x, swing1 about y, swing2 about z. The middle axis of the XYZ order must stay
  // within ±90°, so the swing limits are clamped below that.
  auto joint =
      std::make_unique<btGeneric6DofSpring2Constraint>(own, connected, frameA, frameB, RO_XYZ);
  // Equal lower and upper limits lock an axis, so the two anchor points are held together and only
  // rotation is left.
  joint->setLinearLowerLimit(btVector3(0, 0, 0));
  joint->setLinearUpperLimit(btVector3(0, 0, 0));
  // Twist limits given the wrong way round still work: 70 and -20 give the same range as -20 and
  // 70.
  const float low = std::min(lowTwist_.limit, highTwist_.limit);
  const float high = std::max(lowTwist_.limit, highTwist_.limit);
  // A swing is one angle used to both sides, so its sign is dropped: 30 allows -30 to 30 degrees,
  // and 120 is cut to 85. Only this middle axis needs the tight bound.
  const float swing1 = std::clamp(std::fabs(swing1_.limit), 0.0f, 85.0f);
  // The z axis may swing much further, but stays short of the half turn where angles wrap round.
  const float swing2 = std::clamp(std::fabs(swing2_.limit), 0.0f, 177.0f);
  // Bullet takes radians, with the components in the order twist, swing1, swing2.
  joint->setAngularLowerLimit(
      btVector3((low)*kDeg2Rad, (-swing1) * kDeg2Rad, (-swing2) * kDeg2Rad));
  joint->setAngularUpperLimit(btVector3((high)*kDeg2Rad, (swing1)*kDeg2Rad, (swing2)*kDeg2Rad));
  // Axes 0 to 2 are the linear ones and 3 to 5 the angular ones. Bullet has one bounce per axis,
  // so the twist uses the larger of its two ends: 0.2 and 0.6 give 0.6 at both.
  joint->setBounce(3,
                   std::clamp(std::max(lowTwist_.bounciness, highTwist_.bounciness), 0.0f, 1.0f));
  joint->setBounce(4, std::clamp(swing1_.bounciness, 0.0f, 1.0f));
  joint->setBounce(5, std::clamp(swing2_.bounciness, 0.0f, 1.0f));
  return joint;
}

}  // namespace engine

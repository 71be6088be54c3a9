#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/soft_joint_limit.h"

namespace engine {

// A ball joint with limits, as between the bones of a ragdoll: twist about `axis` between the
// low and high twist limits, swing about `swingAxis` within ±swing1 and about the axis
// perpendicular to both within ±swing2.
class CharacterJoint : public Joint {
  FG_REFLECTED(CharacterJoint, Joint)

 public:
  CharacterJoint() = default;

  Vector3 axis() const { return axis_; }
  void set_axis(const Vector3& axis);
  Vector3 swingAxis() const { return swingAxis_; }
  void set_swingAxis(const Vector3& swingAxis);
  SoftJointLimit lowTwistLimit() const { return lowTwist_; }
  void set_lowTwistLimit(const SoftJointLimit& limit);
  SoftJointLimit highTwistLimit() const { return highTwist_; }
  void set_highTwistLimit(const SoftJointLimit& limit);
  SoftJointLimit swing1Limit() const { return swing1_; }
  void set_swing1Limit(const SoftJointLimit& limit);
  SoftJointLimit swing2Limit() const { return swing2_; }
  void set_swing2Limit(const SoftJointLimit& limit);

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& connected,
                                                    const btTransform& frameA,
                                                    const btTransform& frameB) const override;
  Vector3 primaryAxis() const override { return axis_; }
  Vector3 secondaryAxis() const override { return swingAxis_; }

 private:
  Vector3 axis_{1, 0, 0};
  Vector3 swingAxis_{0, 1, 0};
  SoftJointLimit lowTwist_{-20, 0, 0};
  SoftJointLimit highTwist_{70, 0, 0};
  SoftJointLimit swing1_{40, 0, 0};
  SoftJointLimit swing2_{40, 0, 0};
};

}  // namespace engine

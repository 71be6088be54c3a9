#pragma once

#include "engine/physics/joint.h"

namespace engine {

// Holds two bodies (or a body and the world) in their relative pose.
class FixedJoint : public Joint {
  FG_REFLECTED(FixedJoint, Joint)

 public:
  FixedJoint() = default;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& connected,
                                                    const btTransform& frameA,
                                                    const btTransform& frameB) const override;
};

}  // namespace engine

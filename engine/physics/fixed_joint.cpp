/*
 * Supplies the Bullet constraint that locks two bodies together; the settings and lifetime come
 * from Joint, and the type registers no properties of its own.
 */
#include "engine/physics/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(FixedJoint) {}

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& own,
                                                              btRigidBody& connected,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
  // `own` becomes Bullet's body A, so frameA must be in its space.
  return std::make_unique<btFixedConstraint>(own, connected, frameA, frameB);
}

}  // namespace engine

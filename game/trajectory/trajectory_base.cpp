#include "game/trajectory/trajectory_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TrajectoryBase) {
  // The aim point is code's to give; events can switch the aid on and off.
  type.Method("EnableTrajectory", &TrajectoryBase::EnableTrajectory)
      .Method("DisableTrajectory", &TrajectoryBase::DisableTrajectory);
}

}  // namespace flockguard

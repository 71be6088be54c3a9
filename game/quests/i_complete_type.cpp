#include "game/quests/i_complete_type.h"

#include <cmath>
#include <string>

#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

// A target of 0 would make every quest complete at once (or, 0 / 0, never).
std::string TargetProblem(const ICompleteType& type) {
  const float target = type.TargetScore();
  if (!(target > 0) || !std::isfinite(target))
    return "\"_targetScore\" must be a positive number: a quest needs something to reach";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(ICompleteType) {
  type.Check(&TargetProblem);
}

}  // namespace flockguard

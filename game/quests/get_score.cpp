/*
 * Scores a quest by how far one of the variable's two running totals has moved since the snapshot.
 */
#include "game/quests/get_score.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(GetScore) {
  type.Field("IsPositiveOrNegative", &GetScore::isPositiveOrNegative)
      .Field("_targetScore", &GetScore::targetScore);
}

float GetScore::Value(const VariableData& start, const VariableData& current) const {
  if (isPositiveOrNegative) return current.AddValue() - start.AddValue();
  // A reduced total of 30 in the snapshot and 45 now gives 15.
  return current.ReducedValue() - start.ReducedValue();
}

}  // namespace flockguard

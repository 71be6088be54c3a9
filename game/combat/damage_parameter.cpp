/*
 * Finds a push among a hit's mixed parameters by their runtime type.
 */
#include "game/combat/damage_parameter.h"

namespace flockguard {

const RepulsionParameter* RepulsionParameter::FirstOf(const DamageParameters& parameters) {
  for (const std::shared_ptr<const IDamageParameter>& parameter : parameters) {
    // A null entry casts to null and is passed over. The list still owns the result.
    if (const auto* push = dynamic_cast<const RepulsionParameter*>(parameter.get())) return push;
  }
  return nullptr;
}

}  // namespace flockguard

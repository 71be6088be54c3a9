#pragma once

#include <memory>
#include <vector>

#include "engine/math/types.h"

namespace flockguard {

// What a hit carries besides its value, for the effects on the damaged object to read.
class IDamageParameter {
 public:
  virtual ~IDamageParameter() = default;
};

using DamageParameters = std::vector<std::shared_ptr<const IDamageParameter>>;

// A push away from the source of the hit.
class RepulsionParameter final : public IDamageParameter {
 public:
  RepulsionParameter(const engine::Vector3& direction, float power)
      : direction_(direction), power_(power) {}

  const engine::Vector3& Direction() const { return direction_; }
  float Power() const { return power_; }

  // The first push among `parameters`, or null.
  static const RepulsionParameter* FirstOf(const DamageParameters& parameters);

 private:
  engine::Vector3 direction_;
  float power_;
};

}  // namespace flockguard

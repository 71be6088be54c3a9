#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/local_clock.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// The clock of one held quest. Each held quest has its own, so two held copies of one quest
// age apart; the lifetime asset only says how the clock runs and how long.
struct LifeTimeClock {
  std::uint64_t startTicks = 0;
  std::uint64_t currentTicks = 0;
  // In-game seconds not counted yet (less than one); not stored.
  float carriedSeconds = 0;
};

// How long a quest may be held, picked by the designer.
class ILifeTime : public engine::Reflected {
  FG_REFLECTED(ILifeTime, engine::Reflected)

 public:
  // 1 or more once the time is over.
  virtual float Progress(const LifeTimeClock& clock) const = 0;
  // Whether the lifetime runs a clock at all.
  virtual bool IsCounted() const { return false; }
  virtual std::uint64_t InitStartTime() const { return 0; }
  virtual void Tick(LifeTimeClock& clock, float dt) const;
  // The time left (negative once over); none for a lifetime without a clock.
  virtual std::optional<engine::LocalClock::Duration> RemainingTime(
      const LifeTimeClock& clock) const;
};

}  // namespace flockguard

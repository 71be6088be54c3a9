#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/local_clock.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// The stored form of a RealTimeTimer: when it was last started, in local clock ticks.
struct RealTimeTimerSaveData {
  FG_RECORD(RealTimeTimerSaveData)

  std::int64_t dataForSerializable = 0;
};

// A countdown over the local wall clock that survives restarts: it runs for `durationInSeconds`
// from the moment it was last reset, which is stored under `prefsKey`. Never reset, it counts as
// timed out.
class RealTimeTimer {
 public:
  using SaveData = RealTimeTimerSaveData;

  RealTimeTimer(std::string prefsKey, std::uint32_t durationInSeconds);

  // Loads the stored moment, then whether more than the duration has passed since.
  bool IsTimeOut();
  void ResetTimerToNow();
  // From now to the end of the countdown, negative once it is over. Uses the moment as last
  // loaded or reset: call IsTimeOut or ResetTimerToNow first.
  engine::LocalClock::Duration RemainingTime() const;

  const std::string& PrefsKey() const { return prefsKey_; }
  std::uint32_t DurationInSeconds() const { return durationInSeconds_; }

 private:
  std::string prefsKey_;
  std::uint32_t durationInSeconds_;
  SaveData data_;
};

}  // namespace flockguard

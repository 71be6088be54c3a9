/*
 * Measures a countdown by storing its start moment and comparing that with the local clock.
 * IsTimeOut refreshes data_ from the store and ResetTimerToNow writes it there, while
 * RemainingTime works from data_ alone.
 */
#include "game/meta/real_time_timer.h"

#include <utility>

#include "engine/reflect/type_builder.h"
#include "game/persistence/save_system.h"

namespace flockguard {

FG_DEFINE_TYPE(RealTimeTimerSaveData) {
  type.Field("DataForSerializable", &RealTimeTimerSaveData::dataForSerializable);
}

RealTimeTimer::RealTimeTimer(std::string prefsKey, std::uint32_t durationInSeconds)
    : prefsKey_(std::move(prefsKey)), durationInSeconds_(durationInSeconds) {}

bool RealTimeTimer::IsTimeOut() {
  // With nothing stored, the default moment of 0 ticks makes the whole clock value count as
  // elapsed.
  data_ = SaveSystem::Load(prefsKey_, SaveData{});
  // The comparison below is strict: a 60 second timer is still running at exactly 60 seconds, when
  // RemainingTime is zero.
  const std::int64_t elapsed = engine::LocalClock::NowTicks() - data_.dataForSerializable;
  // Compared in ticks: exact where seconds as a double would round.
  return elapsed > std::int64_t{durationInSeconds_} * engine::LocalClock::kTicksPerSecond;
}

void RealTimeTimer::ResetTimerToNow() {
  data_.dataForSerializable = engine::LocalClock::NowTicks();
  SaveSystem::Save(prefsKey_, data_);
}

engine::LocalClock::Duration RealTimeTimer::RemainingTime() const {
  const std::int64_t end = data_.dataForSerializable +
                           std::int64_t{durationInSeconds_} * engine::LocalClock::kTicksPerSecond;
  return engine::LocalClock::Duration(end - engine::LocalClock::NowTicks());
}

}  // namespace flockguard

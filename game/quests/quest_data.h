#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/local_clock.h"
#include "engine/reflect/type_info.h"
#include "game/analytics/variable_data.h"
#include "game/quests/i_life_time.h"

namespace flockguard {

class Quest;

// One held quest: which quest, the variable as it was when handed out, and its own clock.
// Stored as a record of its four members.
struct QuestData {
  FG_RECORD(QuestData)

 public:
  QuestData() = default;
  // Without `startData`, a snapshot of the quest's variable now.
  QuestData(std::shared_ptr<Quest> so, std::uint64_t start);
  QuestData(std::shared_ptr<Quest> so, std::uint64_t startTime, std::uint64_t currentTime);
  QuestData(std::shared_ptr<Quest> so, std::uint64_t startTime, std::uint64_t currentTime,
            VariableData snapshot);

  // Loaded on first use from the quests' resource folder by `scriptableName`; null when the name
  // is empty or names no quest.
  const std::shared_ptr<Quest>& Scriptable() const;
  void SetScriptable(std::shared_ptr<Quest> so);

  // The completion type's measures from `startData` to the variable now; 0 without a quest.
  float Progress() const;
  float Value() const;
  float StartValue() const;
  float EndValue() const;
  bool IsCompleted() const { return Progress() >= 1; }

  // The lifetime's progress on this quest's own clock; 0 without a counted lifetime.
  float LifeTimeProgress() const;
  // Ticks this quest's clock; `time` follows it.
  void TickLifeTime(float dt);
  // The time left of a counted lifetime; none without one.
  std::optional<engine::LocalClock::Duration> TryGetRemainingTime() const;

  std::string scriptableName;
  VariableData startData;
  std::uint64_t startTime = 0;
  std::uint64_t time = 0;

 private:
  const ILifeTime* LifeTime() const;
  LifeTimeClock Clock() const { return {startTime, time, carriedSeconds_}; }

  mutable std::shared_ptr<Quest> scriptable_;
  mutable bool triedToLoad_ = false;
  float carriedSeconds_ = 0;
};

}  // namespace flockguard

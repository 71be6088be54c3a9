/*
 * Joins one held quest's stored state with the shared Quest asset to answer how far it has come.
 * The measures get the asset through Scriptable, which loads it by name at first use, and compare
 * the stored snapshot with the variable's data now. The lifetime calls reach the asset the same
 * way but work on a clock built from the stored times, which TickLifeTime writes back.
 */
#include "game/quests/quest_data.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "game/quests/i_complete_type.h"
#include "game/quests/quest.h"
#include "game/quests/quests_config.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestData) {
  type.Field("ScriptableName", &QuestData::scriptableName)
      .Field("StartData", &QuestData::startData)
      .Field("StartTime", &QuestData::startTime)
      .Field("Time", &QuestData::time);
}

// Both clock readings begin equal, so no time has passed yet.
QuestData::QuestData(std::shared_ptr<Quest> so, std::uint64_t start)
    : QuestData(so, start, start) {}

QuestData::QuestData(std::shared_ptr<Quest> so, std::uint64_t start, std::uint64_t currentTime)
    : QuestData(so, start, currentTime,
                so != nullptr ? so->attachedVariable.GetData() : VariableData{}) {}

QuestData::QuestData(std::shared_ptr<Quest> so, std::uint64_t start, std::uint64_t currentTime,
                     VariableData snapshot)
    : startData(std::move(snapshot)), startTime(start), time(currentTime) {
  // Going through SetScriptable keeps the stored name in step with the pointer.
  SetScriptable(std::move(so));
}

const std::shared_ptr<Quest>& QuestData::Scriptable() const {
  if (scriptable_ == nullptr && !triedToLoad_ && !scriptableName.empty()) {
    // Tried once: a quest removed from the content is not looked for at every tick.
    triedToLoad_ = true;
    // With a resources path of "Quests" and a name of "Daily", this loads "Quests/Daily".
    scriptable_ = engine::Resources::Load<Quest>(QuestsConfig::Instance().scriptablesResourcesPath +
                                                 "/" + scriptableName);
  }
  return scriptable_;
}

void QuestData::SetScriptable(std::shared_ptr<Quest> so) {
  scriptable_ = std::move(so);
  // Clearing the flag lets a name stored after this be looked up once again.
  triedToLoad_ = false;
  scriptableName = scriptable_ != nullptr ? scriptable_->Name() : std::string();
}

float QuestData::Progress() const {
  const Quest* quest = Scriptable().get();
  if (quest == nullptr) return 0;
  // The completion type is used without a null test; QuestProblem reports a quest that lacks one.
  return quest->completionType->Progress(startData, quest->attachedVariable.GetData());
}

float QuestData::Value() const {
  const Quest* quest = Scriptable().get();
  if (quest == nullptr) return 0;
  return quest->completionType->Value(startData, quest->attachedVariable.GetData());
}

float QuestData::StartValue() const {
  const Quest* quest = Scriptable().get();
  if (quest == nullptr) return 0;
  return quest->completionType->StartValue(startData, quest->attachedVariable.GetData());
}

float QuestData::EndValue() const {
  const Quest* quest = Scriptable().get();
  if (quest == nullptr) return 0;
  // For a MaxScore attached to its start, a best of 40 in the snapshot and a target of 100 end at
  // 140. A GetScore starts at 0, so it ends at its target.
  return StartValue() + quest->completionType->TargetScore();
}

const ILifeTime* QuestData::LifeTime() const {
  const Quest* quest = Scriptable().get();
  return quest != nullptr ? quest->lifeTime.get() : nullptr;
}

float QuestData::LifeTimeProgress() const {
  const ILifeTime* lifeTime = LifeTime();
  return lifeTime != nullptr ? lifeTime->Progress(Clock()) : 0;
}

void QuestData::TickLifeTime(float dt) {
  const ILifeTime* lifeTime = LifeTime();
  if (lifeTime == nullptr || !lifeTime->IsCounted()) return;
  // The lifetime belongs to the shared asset, so it ticks a copy of this quest's clock. Both
  // values must be stored back or the step is lost: with InGameTime, a first step of 0.6 s only
  // carries 0.6, and a second one moves `time` on by one second and carries about 0.2.
  LifeTimeClock clock = Clock();
  lifeTime->Tick(clock, dt);
  time = clock.currentTicks;
  carriedSeconds_ = clock.carriedSeconds;
}

std::optional<engine::LocalClock::Duration> QuestData::TryGetRemainingTime() const {
  const ILifeTime* lifeTime = LifeTime();
  if (lifeTime == nullptr) return std::nullopt;
  // A lifetime that keeps the base's RemainingTime, such as Infinity, gives no value here either.
  return lifeTime->RemainingTime(Clock());
}

}  // namespace flockguard

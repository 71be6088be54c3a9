#include "game/analytics/variable_tracker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

std::string StoredKey(std::string_view key) {
  return std::string(VariableTracker::PREFS_KEY) + std::string(key);
}

}  // namespace

std::map<std::string, VariableData, std::less<>> VariableTracker::datas;

void VariableTracker::UpdateValue(std::string_view key, int value) {
  VariableData data = GetDataAnyWay(key);
  // Wide, so that a jump across the whole int range neither overflows nor flips sign.
  const std::int64_t diff = std::int64_t{value} - data.currentIntValue;
  data.addIntValue = static_cast<int>(data.addIntValue + std::max<std::int64_t>(diff, 0));
  data.reducedIntValue = static_cast<int>(data.reducedIntValue - std::min<std::int64_t>(diff, 0));
  data.maxIntValue = std::max(data.maxIntValue, value);
  data.currentIntValue = value;
  data.type = TrackingVariableType::Int;
  ApplyData(key, data);
}

void VariableTracker::UpdateValue(std::string_view key, float value) {
  VariableData data = GetDataAnyWay(key);
  const float diff = value - data.currentFloatValue;
  data.addFloatValue += std::max(diff, 0.0f);
  data.reducedFloatValue += std::abs(std::min(diff, 0.0f));
  data.maxFloatValue = std::max(data.maxFloatValue, value);
  data.currentFloatValue = value;
  data.type = TrackingVariableType::Float;
  ApplyData(key, data);
}

VariableData& VariableTracker::GetDataAnyWay(std::string_view key) {
  if (auto found = datas.find(key); found != datas.end()) return found->second;
  VariableData fresh;
  fresh.key = std::string(key);
  VariableData loaded = SaveSystem::Load(StoredKey(key), fresh);
  return datas.emplace(std::string(key), std::move(loaded)).first->second;
}

void VariableTracker::ApplyData(std::string_view key, const VariableData& data) {
  // Stored first: a store that refuses the write leaves memory as it was.
  SaveSystem::Save(StoredKey(key), data);
  datas.insert_or_assign(std::string(key), data);
}

}  // namespace flockguard

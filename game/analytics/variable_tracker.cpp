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

std::map<std::string, VariableData, std::less<>> VariableTracker::Datas;

void VariableTracker::UpdateValue(std::string_view key, int value) {
  VariableData data = GetDataAnyWay(key);
  // Wide, so that a jump across the whole int range neither overflows nor flips sign.
  const std::int64_t diff = std::int64_t{value} - data.CurrentIntValue;
  data.AddIntValue = static_cast<int>(data.AddIntValue + std::max<std::int64_t>(diff, 0));
  data.ReducedIntValue = static_cast<int>(data.ReducedIntValue - std::min<std::int64_t>(diff, 0));
  data.MaxIntValue = std::max(data.MaxIntValue, value);
  data.CurrentIntValue = value;
  data.Type = TrackingVariableType::Int;
  ApplyData(key, data);
}

void VariableTracker::UpdateValue(std::string_view key, float value) {
  VariableData data = GetDataAnyWay(key);
  const float diff = value - data.CurrentFloatValue;
  data.AddFloatValue += std::max(diff, 0.0f);
  data.ReducedFloatValue += std::abs(std::min(diff, 0.0f));
  data.MaxFloatValue = std::max(data.MaxFloatValue, value);
  data.CurrentFloatValue = value;
  data.Type = TrackingVariableType::Float;
  ApplyData(key, data);
}

VariableData& VariableTracker::GetDataAnyWay(std::string_view key) {
  if (auto found = Datas.find(key); found != Datas.end()) return found->second;
  VariableData fresh;
  fresh.Key = std::string(key);
  VariableData loaded = SaveSystem::Load(StoredKey(key), fresh);
  return Datas.emplace(std::string(key), std::move(loaded)).first->second;
}

void VariableTracker::ApplyData(std::string_view key, const VariableData& data) {
  // Stored first: a store that refuses the write leaves memory as it was.
  SaveSystem::Save(StoredKey(key), data);
  Datas.insert_or_assign(std::string(key), data);
}

}  // namespace flockguard

/*
 * Turns reports about named variables into running statistics, held in memory and written through
 * SaveSystem. A report copies the record from GetDataAnyWay, changes the copy and hands it to
 * ApplyNewValue, which queues it, stores it in memory, announces it and, with auto-save, writes
 * it. Followed notifications feed the same path through UpdateValue. All state is static and
 * shared, and the settings are asked before each public tracking operation does its work.
 */
#include "game/analytics/variable_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/log/log.h"
#include "game/analytics/analytics_config.h"
#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

std::string StoredKey(std::string_view key) {
  return std::string(VariableTracker::PREFS_KEY) + std::string(key);
}

VariableData FreshData(std::string_view key) {
  VariableData fresh;
  fresh.key = std::string(key);
  return fresh;
}

// Totals held at the int limits: a long-lived statistic must not wrap round to the other sign.
int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

std::map<std::string, VariableData, std::less<>> VariableTracker::datas;
// Holds copies of the records waiting to be written, one per key, so several changes between two
// saves cost one write of the latest.
std::map<std::string, VariableData, std::less<>> VariableTracker::saveQueue_;
VariableTracker::TrackedEvents VariableTracker::tracking_;
std::set<std::string, std::less<>> VariableTracker::unreadable_;
std::optional<bool> VariableTracker::isAutoSave_;
bool VariableTracker::usingDefaults_ = false;
std::uint64_t VariableTracker::lastRegistration_ = 0;

TrackToken VariableTracker::StartTrack(std::string_view key, int value,
                                       Notification<int>& changed) {
  return Follow(key, value, changed);
}

TrackToken VariableTracker::StartTrack(std::string_view key, float value,
                                       Notification<float>& changed) {
  return Follow(key, value, changed);
}

template <typename T>
TrackToken VariableTracker::Follow(std::string_view key, T value, Notification<T>& changed) {
  if (!Enabled()) return {};
  // Checked before anything is attached, so a refused call leaves the existing follow untouched.
  if (tracking_.contains(key))
    throw std::invalid_argument("key " + std::string(key) + " already added");
  // The handler holds the key only: the notification's owner may go first, and the tracker
  // then has nothing left pointing into it.
  DisposeContainer detach =
      changed.Add([key = std::string(key)](T changedTo) { UpdateValue(key, changedTo); });
  // Numbers each follow, so that a token can tell its own from a later one under the same key.
  const std::uint64_t registration = ++lastRegistration_;
  tracking_.insert_or_assign(std::string(key), TrackedEvent{std::move(detach), registration});
  // Made first, so that a report that throws leaves no follow without a token behind.
  TrackToken token(std::string(key), registration);
  UpdateValue(key, value);
  return token;
}

void VariableTracker::EndTrack(std::string_view key) {
  if (!Enabled()) return;
  auto found = tracking_.find(key);
  if (found == tracking_.end())
    throw std::invalid_argument("key " + std::string(key) + " not found");
  Detach(found);
}

void VariableTracker::EndRegistration(std::string_view key, std::uint64_t registration) noexcept {
  // A token may outlive its follow. If follow 1 ends through EndTrack and the key is followed
  // again as 2, the token of 1 finds 2 here and must leave it alone.
  auto found = tracking_.find(key);
  if (found == tracking_.end() || found->second.registration != registration) return;
  Detach(found);
}

void VariableTracker::Detach(TrackedEvents::iterator found) noexcept {
  // Moved out first because erase destroys the entry; the handler is then detached when the key
  // already counts as free.
  DisposeContainer detach = std::move(found->second.detach);
  tracking_.erase(found);
  detach.Invoke();
}

void VariableTracker::UpdateValue(std::string_view key, int value) {
  if (!Enabled()) return;
  // A copy: nothing reaches memory or the queue until ApplyNewValue.
  VariableData data = GetDataAnyWay(key);
  // Wide, so that a jump across the whole int range neither overflows nor flips sign.
  const std::int64_t diff = std::int64_t{value} - data.currentIntValue;
  // With a current value of 10, a report of 4 gives diff -6: the rises gain 0, the falls gain 6
  // and the maximum stays. The difference has to be taken before currentIntValue is overwritten. A
  // new variable starts at zero, so a first report of 5 counts as a rise of 5.
  data.addIntValue = Saturated(data.addIntValue + std::max<std::int64_t>(diff, 0));
  data.reducedIntValue = Saturated(data.reducedIntValue - std::min<std::int64_t>(diff, 0));
  data.maxIntValue = std::max(data.maxIntValue, value);
  data.currentIntValue = value;
  data.type = TrackingVariableType::Int;
  ApplyNewValue(key, data);
}

void VariableTracker::UpdateValue(std::string_view key, float value) {
  if (!Enabled()) return;
  VariableData data = GetDataAnyWay(key);
  const float diff = value - data.currentFloatValue;
  data.addFloatValue += std::max(diff, 0.0f);
  // The falls are kept as a positive size: going from 2.5 to 1.0 adds 1.5 here and nothing to the
  // rises.
  data.reducedFloatValue += std::abs(std::min(diff, 0.0f));
  data.maxFloatValue = std::max(data.maxFloatValue, value);
  data.currentFloatValue = value;
  data.type = TrackingVariableType::Float;
  ApplyNewValue(key, data);
}

void VariableTracker::AddValue(std::string_view key, int count) {
  if (!Enabled()) return;
  VariableData data = GetDataAnyWay(key);
  // Summed in 64 bits and then held, so adding 1 at the largest int stays there instead of
  // overflowing.
  const int current = Saturated(std::int64_t{data.currentIntValue} + count);
  data.maxIntValue = std::max(data.maxIntValue, current);
  data.currentIntValue = current;
  data.addIntValue = Saturated(data.addIntValue + std::max<std::int64_t>(count, 0));
  data.reducedIntValue = Saturated(data.reducedIntValue - std::min<std::int64_t>(count, 0));
  data.type = TrackingVariableType::Int;
  ApplyNewValue(key, data);
}

void VariableTracker::AddValue(std::string_view key, float count) {
  if (!Enabled()) return;
  VariableData data = GetDataAnyWay(key);
  // Must come before the current value changes, or count would enter the maximum twice.
  data.maxFloatValue = std::max(data.maxFloatValue, data.currentFloatValue + count);
  data.currentFloatValue += count;
  data.addFloatValue += std::max(count, 0.0f);
  data.reducedFloatValue += std::abs(std::min(count, 0.0f));
  data.type = TrackingVariableType::Float;
  ApplyNewValue(key, data);
}

void VariableTracker::BindKey(std::string_view key) {
  if (!Enabled()) return;
  // Copied because GetDataAnyWay returns a reference into datas, which a listener reporting the
  // same key would change during the announcement.
  const VariableData data = GetDataAnyWay(key);
  // Not ApplyNewValue: binding tracks no new value, so an unreadable stored record stays protected
  // from being overwritten.
  ApplyData(key, data);
}

std::optional<VariableData> VariableTracker::TryGetData(std::string_view key) {
  if (!Enabled()) return std::nullopt;
  if (auto found = datas.find(key); found != datas.end()) return found->second;
  // Looks at the raw text, so asking for an unknown key creates no entry. A record that is present
  // but does not read still counts as found and comes back at zero.
  if (SaveSystem::Load<std::string>(StoredKey(key), {}).empty()) return std::nullopt;
  return GetDataAnyWay(key);
}

void VariableTracker::SaveAllDirty() {
  if (!Enabled()) return;
  for (const auto& [key, data] : saveQueue_) {
    if (!unreadable_.contains(key)) SaveSystem::Save(StoredKey(key), data);
  }
  // Reached only when no write has thrown, so after an exception the whole queue remains. Skipped
  // unreadable keys leave it too; their next new value queues them again.
  saveQueue_.clear();
}

bool VariableTracker::IsAutoSave() {
  // A value given to set_IsAutoSave before the first question wins, since the configuration is
  // read only while this is empty.
  if (!isAutoSave_) isAutoSave_ = Config().IsAutoSave();
  return *isAutoSave_;
}

// lastRegistration_ keeps counting, so a token from before the reset cannot match a follow made
// after it.
void VariableTracker::Reset() {
  datas.clear();
  saveQueue_.clear();
  // Detached too, so that no notification of a finished test still reaches the tracker.
  for (auto& [key, tracked] : tracking_)
    tracked.detach.Invoke();
  tracking_.clear();
  unreadable_.clear();
  isAutoSave_.reset();
  usingDefaults_ = false;
}

bool VariableTracker::Enabled() {
  return Config().enableVariableTracking;
}

const AnalyticsConfig& VariableTracker::Config() {
  static const AnalyticsConfig defaults;
  // Not looked for again until a reset: every report would read and refuse the file anew.
  if (usingDefaults_) return defaults;
  try {
    return AnalyticsConfig::Instance();
  } catch (const ConfigError& error) {
    usingDefaults_ = true;
    engine::Log::Error("Variables are tracked with the default settings: {}", error.what());
    return defaults;
  }
}

VariableData& VariableTracker::GetDataAnyWay(std::string_view key) {
  if (auto found = datas.find(key); found != datas.end()) return found->second;
  const std::string storedKey = StoredKey(key);
  const std::string text = SaveSystem::Load<std::string>(storedKey, {});
  VariableData data = FreshData(key);
  // Whatever a failed read left in data is thrown away, and the key is marked so that saving
  // spares the stored text.
  if (!text.empty() && !SaveSystem::ReadStored(storedKey, text, data)) {
    data = FreshData(key);
    unreadable_.emplace(key);
  }
  // Kept even at zero, so later calls are answered from memory. The reference points at the map's
  // own record.
  return datas.emplace(std::string(key), std::move(data)).first->second;
}

void VariableTracker::ApplyData(std::string_view key, const VariableData& data) {
  saveQueue_.insert_or_assign(std::string(key), data);
  datas.insert_or_assign(std::string(key), data);
  // Raised after both maps are updated, so a listener that asks the tracker sees the new value.
  dataChange.Invoke(data);
  if (IsAutoSave()) SaveAllDirty();
}

void VariableTracker::ApplyNewValue(std::string_view key, const VariableData& data) {
  // The mark has to go before ApplyData, whose auto-save would otherwise skip this key and drop it
  // from the queue.
  if (auto unreadable = unreadable_.find(key); unreadable != unreadable_.end())
    unreadable_.erase(unreadable);
  ApplyData(key, data);
}

}  // namespace flockguard

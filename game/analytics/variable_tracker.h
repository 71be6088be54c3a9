#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/analytics/track_token.h"
#include "game/analytics/variable_data.h"
#include "game/framework/dispose_container.h"
#include "game/framework/notification.h"

namespace flockguard {

class AnalyticsConfig;

// Long-term statistics of named game variables (kills, levels passed, coins held), kept on the
// device under "Analytics." + key: the last value, the largest, and the totals of all rises and
// of all falls. With auto-save every change is written at once, else when SaveAllDirty is called.
// While AnalyticsConfig turns tracking off, every operation returns at once and finds nothing.
// Main thread only.
class VariableTracker {
 public:
  static constexpr std::string_view PREFS_KEY = "Analytics.";

  // Follows a value: every value `changed` carries is reported with UpdateValue, starting with
  // `value` now, until the token is dropped or EndTrack. Throws std::invalid_argument
  // "key <key> already added" while the key is followed.
  static TrackToken StartTrack(std::string_view key, int value, Notification<int>& changed);
  static TrackToken StartTrack(std::string_view key, float value, Notification<float>& changed);
  // Throws std::invalid_argument "key <key> not found" when the key is not followed.
  static void EndTrack(std::string_view key);

  // Reports the variable's new value: the rise or fall since the last value adds to its totals.
  static void UpdateValue(std::string_view key, int value);
  static void UpdateValue(std::string_view key, float value);
  // Reports a change by `count`; a negative one adds its size to the falls, as a fall reported
  // by UpdateValue does.
  static void AddValue(std::string_view key, int count);
  static void AddValue(std::string_view key, float count);

  // Makes sure the variable is in memory and in the store, and announces it.
  static void BindKey(std::string_view key);
  // The variable from memory or from the store; nothing when it is in neither.
  static std::optional<VariableData> TryGetData(std::string_view key);

  // Writes every changed variable not written yet.
  static void SaveAllDirty();

  // From AnalyticsConfig when first asked; may be changed for the rest of the run.
  static bool IsAutoSave();
  static void set_IsAutoSave(bool autoSave) { isAutoSave_ = autoSave; }

  // Forgets this run's variables, queue and followed keys, and reads the configuration again at
  // the next use: a fresh start for tests.
  static void Reset();

  // Raised with the variable's data after every change applied.
  static inline Notification<const VariableData&> dataChange;

  // Every variable touched in this run, by key.
  static std::map<std::string, VariableData, std::less<>> datas;

 private:
  friend class TrackToken;

  struct TrackedEvent {
    DisposeContainer detach;
    std::uint64_t registration;
  };
  using TrackedEvents = std::map<std::string, TrackedEvent, std::less<>>;

  static bool Enabled();
  // The shipped settings, or a fresh AnalyticsConfig's where they cannot be read (said once,
  // until a reset): a broken settings file must not stop a win from being recorded.
  static const AnalyticsConfig& Config();
  template <typename T>
  static TrackToken Follow(std::string_view key, T value, Notification<T>& changed);
  static void EndRegistration(std::string_view key, std::uint64_t registration) noexcept;
  static void Detach(TrackedEvents::iterator found) noexcept;

  // The variable from memory, else from the store, else a new one at zero.
  static VariableData& GetDataAnyWay(std::string_view key);
  static void ApplyData(std::string_view key, const VariableData& data);
  // Applies a newly tracked value: from now on it is written over an unreadable stored record.
  static void ApplyNewValue(std::string_view key, const VariableData& data);

  static std::map<std::string, VariableData, std::less<>> saveQueue_;
  static TrackedEvents tracking_;
  // Keys whose stored record did not read: kept as it is until a new value is tracked.
  static std::set<std::string, std::less<>> unreadable_;
  static std::optional<bool> isAutoSave_;
  static bool usingDefaults_;
  static std::uint64_t lastRegistration_;
};

}  // namespace flockguard

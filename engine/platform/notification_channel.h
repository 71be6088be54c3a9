#pragma once

#include <string>

namespace engine {

// How loudly a channel's notifications come, on the platform's own scale.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
// How much of a notification the lock screen shows.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

// A channel the device lists in its settings; every notification is sent on one.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDnd = false;
  bool enableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

}  // namespace engine

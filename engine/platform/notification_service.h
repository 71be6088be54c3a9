#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/local_notification.h"
#include "engine/platform/notification_channel.h"

namespace engine {

// What a platform's notification service does; the service hands it only what it accepted.
class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
};

// The device's local notifications, through the backend in use (the desktop's log, the phone's
// service, a test's recorder). Its owner keeps the backend alive while in use and clears it with
// Use(nullptr) before destroying it; without one, every call only reaches the engine log.
// Main thread only.
class NotificationService {
 public:
  static void Use(NotificationBackend* backend);
  static NotificationBackend* Current();

  // A channel registered again replaces its description.
  static void RegisterChannel(const NotificationChannel& channel);
  // False, with a warning naming the channel, on a channel not registered: the device would drop
  // the notification.
  static bool Schedule(const LocalNotification& notification, std::string_view channelId);
  static void Cancel(int id);

  static const std::map<std::string, NotificationChannel, std::less<>>& Channels();
  // Forgets the channels: a fresh start for tests.
  static void Reset();
};

}  // namespace engine

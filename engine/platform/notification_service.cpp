/*
 * Passes notifications to the backend in use and keeps its own record of channels, which decides
 * whether Schedule accepts one. The backend pointer and the channel map are independent: changing
 * the backend keeps the channels, and channels can be registered with no backend. A backend hears
 * of a channel only if it is in use at registration, so Use comes before RegisterChannel.
 */
#include "engine/platform/notification_service.h"

#include "engine/log/log.h"

namespace engine {
namespace notification_service {

NotificationBackend* current = nullptr;
// std::less<> lets find take a string_view without building a string.
std::map<std::string, NotificationChannel, std::less<>> channels;

}  // namespace notification_service

void NotificationService::Use(NotificationBackend* backend) {
  notification_service::current = backend;
}

NotificationBackend* NotificationService::Current() {
  return notification_service::current;
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
  notification_service::channels[channel.id] = channel;
  if (notification_service::current != nullptr) {
    notification_service::current->RegisterChannel(channel);
  } else {
    Log::Info("Notification channel '{}' registered, no notification service", channel.id);
  }
}

bool NotificationService::Schedule(const LocalNotification& notification,
                                   std::string_view channelId) {
  if (notification_service::channels.find(channelId) == notification_service::channels.end()) {
    Log::Warning("The notification '{}' is not scheduled: its channel '{}' is not registered",
                 notification.title, channelId);
    return false;
  }
  if (notification_service::current != nullptr) {
    notification_service::current->Schedule(notification, std::string(channelId));
  } else {
    Log::Info("Notification '{}' on '{}', no notification service", notification.title, channelId);
  }
  // True means the channel is known, even when no backend took the notification.
  return true;
}

void NotificationService::Cancel(int id) {
  if (notification_service::current != nullptr) notification_service::current->Cancel(id);
}

const std::map<std::string, NotificationChannel, std::less<>>& NotificationService::Channels() {
  return notification_service::channels;
}

void NotificationService::Reset() {
  // The backend stays in use and is not told.
  notification_service::channels.clear();
}

}  // namespace engine

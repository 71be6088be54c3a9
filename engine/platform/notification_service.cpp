#include "engine/platform/notification_service.h"

#include "engine/log/log.h"

namespace engine {
namespace notification_service_state {

NotificationBackend* current = nullptr;
std::map<std::string, NotificationChannel, std::less<>> channels;

}  // namespace notification_service_state

using notification_service_state::channels;
using notification_service_state::current;

void NotificationService::Use(NotificationBackend* backend) {
  current = backend;
}

NotificationBackend* NotificationService::Current() {
  return current;
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
  channels[channel.id] = channel;
  if (current != nullptr) {
    current->RegisterChannel(channel);
  } else {
    Log::Info("Notification channel '{}' registered, no notification service", channel.id);
  }
}

bool NotificationService::Schedule(const LocalNotification& notification,
                                   std::string_view channelId) {
  if (channels.find(channelId) == channels.end()) {
    Log::Warning("The notification '{}' is not scheduled: its channel '{}' is not registered",
                 notification.title, channelId);
    return false;
  }
  if (current != nullptr) {
    current->Schedule(notification, std::string(channelId));
  } else {
    Log::Info("Notification '{}' on '{}', no notification service", notification.title, channelId);
  }
  return true;
}

void NotificationService::Cancel(int id) {
  if (current != nullptr) current->Cancel(id);
}

const std::map<std::string, NotificationChannel, std::less<>>& NotificationService::Channels() {
  return channels;
}

void NotificationService::Reset() {
  channels.clear();
}

}  // namespace engine

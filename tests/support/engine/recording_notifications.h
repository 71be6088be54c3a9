#pragma once

#include <string>
#include <vector>

#include "engine/platform/notification_service.h"

namespace engine {

// Keeps every channel, notification and cancellation the service hands on; in use, with the
// service's channels forgotten, from construction to destruction.
class RecordingNotifications final : public NotificationBackend {
 public:
  struct Scheduled {
    LocalNotification notification;
    std::string channelId;
  };

  RecordingNotifications() {
    NotificationService::Reset();
    NotificationService::Use(this);
  }
  ~RecordingNotifications() override {
    if (NotificationService::Current() == this) NotificationService::Use(nullptr);
    NotificationService::Reset();
  }
  RecordingNotifications(const RecordingNotifications&) = delete;
  RecordingNotifications& operator=(const RecordingNotifications&) = delete;

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const LocalNotification& notification, const std::string& channelId) override {
    scheduled.push_back({notification, channelId});
  }
  void Cancel(int id) override { cancelled.push_back(id); }

  std::vector<NotificationChannel> channels;
  std::vector<Scheduled> scheduled;
  std::vector<int> cancelled;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/platform/notification_service.h"
#include "engine/platform/sdk_event.h"

namespace engine {

// A desktop has no notification service: each channel, notification and cancellation is logged
// and appended to a JSON-lines file as an event of "notifications" (the events' own log, or one
// of its own), so a run shows what a phone would have been asked to show.
class DesktopNotifications final : public NotificationBackend {
 public:
  // `sink` may be null: then the calls are only logged.
  explicit DesktopNotifications(SdkEventSink* sink) : sink_(sink) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification, const std::string& channelId) override;
  void Cancel(int id) override;

 private:
  void Append(const char* name, nlohmann::ordered_json arguments);

  SdkEventSink* sink_;
};

}  // namespace engine

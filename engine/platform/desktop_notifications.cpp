/*
 * Writes each notification call to the log and then, through Append, to the sink as an event. No
 * list of channels or pending notifications is kept, so calls are recorded as they come, and
 * cancelling an id that was never scheduled is recorded too.
 */
#include "engine/platform/desktop_notifications.h"

#include <utility>

#include "engine/log/log.h"

namespace engine {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  Log::Info("Notification channel '{}' ({}) registered", channel.id, channel.name);
  // The two enums are written as their integer values, so renumbering their enumerators changes
  // what the recorded events mean.
  Append("channel", {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", static_cast<int>(channel.importance)},
                     {"canBypassDnd", channel.canBypassDnd},
                     {"enableVibration", channel.enableVibration},
                     {"lockScreenVisibility", static_cast<int>(channel.lockScreenVisibility)}});
}

void DesktopNotifications::Schedule(const LocalNotification& notification,
                                    const std::string& channelId) {
  Log::Info("Notification {} '{}' scheduled on '{}'", notification.id, notification.title,
            channelId);
  Append("scheduled", {{"id", notification.id},
                       {"channel", channelId},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", notification.fireTime}});
}

void DesktopNotifications::Cancel(int id) {
  Log::Info("Notification {} cancelled", id);
  Append("cancelled", {{"id", id}});
}

// The ordered JSON type keeps the fields in the order the callers list them. The sink is not
// deleted by this class and has to outlive it.
void DesktopNotifications::Append(const char* name, nlohmann::ordered_json arguments) {
  if (sink_ != nullptr) sink_->Send(SdkEvent{"notifications", name, std::move(arguments)});
}

}  // namespace engine

/*
 * Registers two notification channels with the platform service and schedules notifications on
 * them. Start fills the two static channel records and registers them; the senders pass one of the
 * records to SendNotify, which gives only its id to the service. Start must therefore have run
 * before the first send.
 */
#include "game/notifications/push_notifications.h"

#include "engine/platform/notification_service.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PushNotifications) {}

void PushNotifications::Awake() {
  // A later object takes the place of an earlier one here. Sending needs no instance, only the
  // channels.
  instance_ = this;
}

void PushNotifications::Start() {
  using engine::LockScreenVisibility;
  using engine::NotificationImportance;
  notifyDefaultChannel = {DEFAULT_CHANNEL_ID,
                          "Default Channel",
                          "Generic notifications",
                          NotificationImportance::Default,
                          false,
                          false,
                          LockScreenVisibility::Private};
  // Differs from the default channel in id, texts and importance; lock screen visibility is
  // Private for both.
  notifyImportantChannel = {IMPORTANT_CHANNEL_ID,
                            "Important Channel",
                            "Important messages",
                            NotificationImportance::High,
                            false,
                            false,
                            LockScreenVisibility::Private};
  // Both records must be filled before this point, since registration reads them.
  engine::NotificationService::RegisterChannel(notifyDefaultChannel);
  engine::NotificationService::RegisterChannel(notifyImportantChannel);
}

// Calls that leave out `id` share 0, so the second of two replaces the first if that is still
// pending.
bool PushNotifications::SendDefaultNotify(const std::string& title, const std::string& text,
                                          std::int64_t time, int id) {
  return SendNotify(notifyDefaultChannel, title, text, time, id);
}

bool PushNotifications::SendImportantNotify(const std::string& title, const std::string& text,
                                            std::int64_t time, int id) {
  return SendNotify(notifyImportantChannel, title, text, time, id);
}

bool PushNotifications::SendNotify(const engine::NotificationChannel& channel,
                                   const std::string& title, const std::string& text,
                                   std::int64_t time, int id) {
  return engine::NotificationService::Schedule({id, title, text, time}, channel.id);
}

}  // namespace flockguard

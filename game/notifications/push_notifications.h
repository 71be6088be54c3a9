#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/notification_channel.h"

namespace flockguard {

// Prepares the device's notifications: at its start it registers the default and the important
// channel, and it schedules notifications on either.
class PushNotifications final : public engine::Behaviour {
  FG_REFLECTED(PushNotifications, engine::Behaviour)

 public:
  static constexpr const char* DEFAULT_CHANNEL_ID = "game_default_channel_id";
  static constexpr const char* IMPORTANT_CHANNEL_ID = "game_important_channel_id";

  // The one created last; null once it is gone.
  static PushNotifications* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;

  // `time` in local clock ticks. A notification with the `id` of one pending replaces it.
  static bool SendDefaultNotify(const std::string& title, const std::string& text,
                                std::int64_t time, int id = 0);
  static bool SendImportantNotify(const std::string& title, const std::string& text,
                                  std::int64_t time, int id = 0);
  static bool SendNotify(const engine::NotificationChannel& channel, const std::string& title,
                         const std::string& text, std::int64_t time, int id = 0);

  static inline engine::NotificationChannel notifyDefaultChannel;
  static inline engine::NotificationChannel notifyImportantChannel;

 private:
  static inline engine::Ref<PushNotifications> instance_;
};

}  // namespace flockguard

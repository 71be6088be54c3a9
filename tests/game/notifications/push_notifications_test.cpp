/*
 * Runs the notification component against a device that records what it is given. The first world
 * step registers the two channels, after which the static send methods schedule notifications on
 * them. The tests read the recorded channels and notifications in the order they arrived.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/notifications/push_notifications.h"
#include "tests/support/engine/recording_notifications.h"

namespace flockguard::test {
namespace {

using engine::LockScreenVisibility;
using engine::NotificationImportance;

TEST(PushNotificationsTest, ItsStartRegistersBothChannelsAndEachSendUsesItsOwn) {
  engine::RecordingNotifications device;
  engine::World world;
  auto& component = world.CreateGameObject("Main").AddComponent<PushNotifications>();
  // The instance is available as soon as the component is added, before its first step.
  EXPECT_EQ(PushNotifications::Instance(), &component);
  world.Step(1.0 / 60);

  struct Channel {
    const char* id;
    const char* name;
    const char* description;
    NotificationImportance importance;
  };
  const Channel expected[] = {
      {"game_default_channel_id", "Default Channel", "Generic notifications",
       NotificationImportance::Default},
      {"game_important_channel_id", "Important Channel", "Important messages",
       NotificationImportance::High},
  };
  // Stops the test on a wrong count, since the loop below indexes both entries.
  ASSERT_EQ(device.channels.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(device.channels[i].id, expected[i].id);
    EXPECT_EQ(device.channels[i].name, expected[i].name);
    EXPECT_EQ(device.channels[i].description, expected[i].description);
    EXPECT_EQ(device.channels[i].importance, expected[i].importance);
    EXPECT_FALSE(device.channels[i].canBypassDnd);
    EXPECT_FALSE(device.channels[i].enableVibration);
    EXPECT_EQ(device.channels[i].lockScreenVisibility, LockScreenVisibility::Private);
  }

  // Sent in the opposite order to the channels' registration, so a send that took its channel by
  // position would be noticed.
  EXPECT_TRUE(PushNotifications::SendImportantNotify("Hunters!", "They are back", 1000));
  // The last argument is the notification's ID, checked as 1 at the end.
  EXPECT_TRUE(PushNotifications::SendDefaultNotify("Reward", "Ready", 2000, 1));
  ASSERT_EQ(device.scheduled.size(), 2u);
  EXPECT_EQ(device.scheduled[0].channelId, "game_important_channel_id");
  EXPECT_EQ(device.scheduled[0].notification.title, "Hunters!");
  EXPECT_EQ(device.scheduled[0].notification.fireTime, 1000);
  EXPECT_EQ(device.scheduled[1].channelId, "game_default_channel_id");
  EXPECT_EQ(device.scheduled[1].notification.id, 1);
}

}  // namespace
}  // namespace flockguard::test

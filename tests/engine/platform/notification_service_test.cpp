/*
 * Checks the static NotificationService in front of two backends: a recording one, which shows
 * what reaches a device, and the desktop one, which writes to the log and to a JSON lines file. A
 * channel has to be registered before Schedule accepts a notification for it. The service is
 * shared by the whole process, so a backend must be taken out before it is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/desktop_notifications.h"
#include "engine/platform/json_lines_event_log.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/recording_notifications.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
namespace {

const NotificationChannel kChannel{"game_default_channel_id",
                                   "Default Channel",
                                   "Generic notifications",
                                   NotificationImportance::Default,
                                   false,
                                   false,
                                   LockScreenVisibility::Private};

TEST(NotificationServiceTest, OnlyARegisteredChannelTakesNotifications) {
  RecordingNotifications device;
  LogCapture log;
  EXPECT_FALSE(NotificationService::Schedule({1, "Ready", "Come back", 42}, kChannel.id));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "The notification 'Ready' is not scheduled: its channel "
                           "'game_default_channel_id' is not registered"));
  // A refused notification must not reach the backend at all, besides returning false.
  EXPECT_TRUE(device.scheduled.empty());

  NotificationService::RegisterChannel(kChannel);
  EXPECT_TRUE(NotificationService::Schedule({1, "Ready", "Come back", 42}, kChannel.id));
  ASSERT_EQ(device.scheduled.size(), 1u);
  EXPECT_EQ(device.scheduled[0].channelId, "game_default_channel_id");
  EXPECT_EQ(device.scheduled[0].notification.fireTime, 42);
  NotificationService::Cancel(1);
  EXPECT_EQ(device.cancelled, std::vector<int>{1});
}

TEST(NotificationServiceTest, TheDesktopLogsAndAppendsEachCallAsAJsonLine) {
  ScratchDir folder;
  const auto file = folder.path() / "notifications.jsonl";
  {
    // The desktop backend gets a bare pointer to the event log, so the log is declared first and
    // destroyed last.
    std::unique_ptr<JsonLinesEventLog> lines = JsonLinesEventLog::Open(file);
    DesktopNotifications desktop(lines.get());
    NotificationService::Reset();
    NotificationService::Use(&desktop);
    LogCapture log;
    NotificationService::RegisterChannel(kChannel);
    NotificationService::Schedule({7, "Ready", "Come back", 639347400000000000}, kChannel.id);
    NotificationService::Cancel(7);
    // Detached while the backend is still alive, because the service would otherwise keep a
    // pointer to an object that ends with this block.
    NotificationService::Use(nullptr);
    NotificationService::Reset();
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Notification 7 'Ready' scheduled on 'game_default_channel_id'"));
  }
  // Read only after the block, when the event log has been destroyed and no longer holds the file.
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // One line per call, in call order. Enums are written as numbers: Default importance as 3,
  // Private visibility as 0.
  const std::vector<std::string> expected = {
      R"({"sdk":"notifications","event":"channel","arguments":{"id":"game_default_channel_id","name":"Default Channel","description":"Generic notifications","importance":3,"canBypassDnd":false,"enableVibration":false,"lockScreenVisibility":0}})",
      R"({"sdk":"notifications","event":"scheduled","arguments":{"id":7,"channel":"game_default_channel_id","title":"Ready","text":"Come back","fireTime":639347400000000000}})",
      R"({"sdk":"notifications","event":"cancelled","arguments":{"id":7}})",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace engine

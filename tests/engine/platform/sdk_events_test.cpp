/*
 * Checks what the SDK calls turn into as events, at three ends: a sink in memory, a JSON Lines
 * file and the engine log. The SDK calls are static and take no sink, so where an event goes
 * depends on state they share. SdkEvents::Use sets that state for the file log, and it has to be
 * cleared before the log is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/platform/json_lines_event_log.h"
#include "engine/platform/publisher_sdk.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/recording_event_sink.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
namespace {

// Each line is parsed on its own, and parse throws on a blank or half-written line, which fails
// the test. A file that does not exist gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(SdkEventsTest, LevelEventsCarryTheirArgumentsInTheCallsOrder) {
  RecordingEventSink sink;
  PublisherSdk::LevelStart("Level01", true, "", "");
  PublisherSdk::LevelFinished("Level01", LevelResult::Lose, "", "", "");
  AnalyticsSdk::ProgressionEvent(ProgressionStatus::Complete, "Level01");

  ASSERT_EQ(sink.events.size(), 3u);
  EXPECT_EQ(sink.events[0].sdk, "publisher");
  EXPECT_EQ(sink.events[0].name, "level_start");
  // Comparing the dumped text pins the order of the arguments as well as their values.
  EXPECT_EQ(sink.events[0].arguments.dump(),
            R"({"levelId":"Level01","measureFrameRate":true,"skin":"","gameType":""})");
  EXPECT_EQ(sink.events[1].arguments.dump(),
            R"({"levelId":"Level01","result":"lose","reason":"","enemy":"","gameType":""})");
  EXPECT_EQ(sink.events[2].sdk, "analytics");
  EXPECT_EQ(sink.events[2].arguments.dump(), R"({"status":"complete","progression01":"Level01"})");
}

TEST(SdkEventsTest, TheEventLogAppendsOneFlushedLinePerEventAcrossRuns) {
  ScratchDir dir;
  const auto file = dir.path() / "logs" / "events.jsonl";
  {
    auto log = JsonLinesEventLog::Open(file);
    ASSERT_NE(log, nullptr);
    SdkEvents::Use(log.get());
    PublisherSdk::LevelStart("Level01", true, "", "");
    // Readable before the log is closed: each line is flushed as it is written.
    EXPECT_EQ(ReadLines(file).size(), 1u);
    // Use was given a plain pointer and `log` still owns the object, so it is detached before the
    // block ends; otherwise later events would go to a destroyed log.
    SdkEvents::Use(nullptr);
  }
  {
    auto log = JsonLinesEventLog::Open(file);
    ASSERT_NE(log, nullptr);
    // Sent to the log directly, without SdkEvents. Had the second Open truncated the file, only
    // this line would be left and the count of 2 below would fail.
    log->Send({"analytics", "progression", {{"status", "start"}}});
  }
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["sdk"], "publisher");
  EXPECT_EQ(lines[0]["event"], "level_start");
  EXPECT_EQ(lines[0]["arguments"]["levelId"], "Level01");
  EXPECT_EQ(lines[1]["arguments"]["status"], "start");
}

TEST(SdkEventsTest, AnEventLogThatCannotBeOpenedIsReportedAndEventsStillReachTheLog) {
  ScratchDir dir;
  LogCapture capture;
  EXPECT_EQ(JsonLinesEventLog::Open(dir.path()), nullptr);  // a folder, not a file
  EXPECT_EQ(capture.Count(LogLevel::Error, "Cannot open the event log"), 1);
  // Open returned null and nothing was installed, so the engine log is where this event can be
  // seen.
  PublisherSdk::LevelStart("Level02", true, "", "");
  EXPECT_EQ(capture.Count(LogLevel::Info, "level_start"), 1);
}

}  // namespace
}  // namespace engine

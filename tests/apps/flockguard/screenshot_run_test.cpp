// A headless run asked for pictures, through the game runner as the executable plays it: a
// picture that cannot be written fails the run (as an unwritable --record does), and says which.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/flockguard/game_runner.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard {
namespace {

class ScreenshotRun : public ::testing::Test {
 protected:
  ScreenshotRun() {
    options.mode = Options::Mode::Headless;
    options.content = FG_CONTENT_DIR;
    options.prefs = (folder.path() / "prefs.sqlite3").string();
    options.events = (folder.path() / "events.jsonl").string();
    options.frames = 3;
  }

  // Plays; what it said on stderr goes to `said`.
  int Play() {
    ::testing::internal::CaptureStderr();
    const int exitCode = flockguard::Play(options);
    said = ::testing::internal::GetCapturedStderr();
    return exitCode;
  }

  engine::ScratchDir folder;
  Options options;
  std::string said;
};

TEST_F(ScreenshotRun, WrittenPicturesEndTheRunWell) {
  const auto shot = folder.path() / "shot.png";
  options.screenshots = {{shot.string(), 3}};
  EXPECT_EQ(Play(), 0) << said;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(ScreenshotRun, APictureThatCannotBeWrittenFailsTheRunSayingWhich) {
  const auto written = folder.path() / "written.png";
  const auto unwritable = folder.path() / "no such folder" / "shot.png";
  options.screenshots = {{written.string(), 2}, {unwritable.string(), 3}};
  EXPECT_EQ(Play(), 1);
  EXPECT_NE(said.find("--screenshot " + unwritable.string() + "@3: the file could not be written"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("--screenshot " + written.string()), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::exists(written));
}

}  // namespace
}  // namespace flockguard

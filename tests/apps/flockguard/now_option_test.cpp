// A headless run with --now: the wall clock stands at that moment on every frame of the run, and
// reads the device's clock again once the run is over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/flockguard/game_runner.h"
#include "engine/platform/local_clock.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard {
namespace {

TEST(NowOption, FixesTheWallClockForTheWholeRun) {
  engine::ScratchDir folder;
  Options options;
  options.mode = Options::Mode::Headless;
  options.content = FG_CONTENT_DIR;
  options.prefs = (folder.path() / "prefs.sqlite3").string();
  options.events = (folder.path() / "events.jsonl").string();
  options.frames = 30;
  options.now = engine::LocalClock::ParseLocalTime("2027-01-05T10:00:00");

  std::vector<std::int64_t> seen;
  ASSERT_EQ(Play(options, [&](long) { seen.push_back(engine::LocalClock::NowTicks()); }), 0);
  EXPECT_EQ(seen, std::vector<std::int64_t>(30, *options.now));
  EXPECT_NE(engine::LocalClock::NowTicks(), *options.now);
}

}  // namespace
}  // namespace flockguard

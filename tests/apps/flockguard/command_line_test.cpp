// The game's command line: what it refuses besides CLI11's own checks (frame times that would
// stop or reverse the clock, screenshots that a headless run would never reach), with a message
// naming the option and the value, and what it reads from the rest.
#include "apps/flockguard/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace flockguard {
namespace {

// One command line that must be refused. The message is matched as a part, so a row can leave out
// the text around it.
struct Refusal {
  std::vector<std::string> arguments;
  std::string message;  // part of what stderr says
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Refusal's namespace. A
// failing case then prints its command line instead of raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  for (const std::string& argument : refusal.arguments)
    *out << argument << ' ';
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, EndsAtOnceSayingWhy) {
  // Starts at the value that means success, so the check for a nonzero code passes only if the
  // parser sets it.
  int exitCode = 0;
  ::testing::internal::CaptureStderr();
  const auto options = ParseCommandLine(GetParam().arguments, exitCode);
  // Ends the capture before any assertion. GoogleTest allows one stderr capture at a time, and the
  // failure text below needs what was said.
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(options.has_value());
  EXPECT_NE(exitCode, 0);
  EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
}

// Not-a-number values have a message of their own, which repeats the spelling typed: NaN stays
// NaN. Infinities, zero and negative times fall to the range check instead. Values that begin with
// a dash, such as -inf, must still be read as the option's value and not as another option.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, Refused,
    ::testing::Values(
        Refusal{{"--headless", "--frame-time", "nan"}, "--frame-time: nan is not a number"},
        Refusal{{"--frame-time", "-nan"}, "--frame-time: -nan is not a number"},
        Refusal{{"--frame-time", "NaN"}, "--frame-time: NaN is not a number"},
        Refusal{{"--frame-time", "inf"}, "--frame-time: Value inf not in range"},
        Refusal{{"--frame-time", "-inf"}, "--frame-time: Value -inf not in range"},
        Refusal{{"--frame-time", "0"}, "--frame-time: Value 0 not in range"},
        Refusal{{"--frame-time", "-0.016"}, "--frame-time: Value -0.016 not in range"}));

// The limit is compared once the whole line is read, so the order of options does not matter. The
// rest are faults of form: no @, no file before it, frame 0 (frames count from 1), and a number
// with letters after it.
INSTANTIATE_TEST_SUITE_P(
    Screenshots, Refused,
    ::testing::Values(
        Refusal{{"--headless", "--frames", "100", "--screenshot", "late.png@101"},
                "--screenshot: 'late.png@101': frame 101 comes after the last frame played "
                "(--frames 100), so it would never be written"},
        // The frames may come after the picture on the line.
        Refusal{{"--screenshot", "late.png@600", "--headless", "--frames", "599"},
                "frame 600 comes after the last frame played (--frames 599)"},
        Refusal{{"--screenshot", "shot.png"}, "'shot.png' is not FILE@FRAME"},
        Refusal{{"--screenshot", "@5"}, "'@5' is not FILE@FRAME"},
        Refusal{{"--screenshot", "shot.png@0"}, "'shot.png@0': '0' is not a frame number from 1"},
        Refusal{{"--screenshot", "shot.png@3x"}, "'3x' is not a frame number from 1"}));

// 2027-02-30 has the right form but is no day of the calendar, so matching the pattern alone is
// not enough. A date without a time is refused too.
INSTANTIATE_TEST_SUITE_P(
    WallClock, Refused,
    ::testing::Values(
        Refusal{{"--headless", "--now", "2027-02-30T10:00:00"},
                "--now: '2027-02-30T10:00:00' is not a local date and time YYYY-MM-DDTHH:MM:SS"},
        Refusal{{"--now", "tomorrow"}, "'tomorrow' is not a local date and time"},
        Refusal{{"--now", "2027-01-05"}, "'2027-01-05' is not a local date and time"}));

TEST(CommandLine, ReadsScreenshotsAndFrameTimeWithinTheirLimits) {
  // Starts nonzero, so the 0 expected below must come from the parser.
  int exitCode = 1;
  // One --screenshot takes several values. The second holds two @ signs and must be split at the
  // last one, giving the file at@home/last.png and frame 100. That is also the last frame played,
  // so the limit includes it.
  const auto options = ParseCommandLine({"--headless", "--frames", "100", "--frame-time", "0.02",
                                         "--screenshot", "first.png@1", "at@home/last.png@100"},
                                        exitCode);
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(options->mode, Options::Mode::Headless);
  EXPECT_DOUBLE_EQ(options->frameTime, 0.02);
  // Asserted, not merely expected, because the lines below index the list.
  ASSERT_EQ(options->screenshots.size(), 2u);
  EXPECT_EQ(options->screenshots[0].file, "first.png");
  EXPECT_EQ(options->screenshots[0].frame, 1);
  EXPECT_EQ(options->screenshots[1].file, "at@home/last.png");
  EXPECT_EQ(options->screenshots[1].frame, 100);
}

TEST(CommandLine, NowFixesTheWallClockOnlyWhenGiven) {
  int exitCode = 1;
  // The time is counted in ticks, ten million to the second: 63,934,740,000 seconds give
  // 639,347,400,000,000,000. The LL in the expected product keeps it from overflowing an int.
  auto options = ParseCommandLine({"--headless", "--now", "2027-01-05T10:00:00"}, exitCode);
  ASSERT_TRUE(options.has_value());
  // 2027-01-05 10:00 is 739,985 days and 10 hours after 0001-01-01.
  EXPECT_EQ(options->now, (739'985LL * 86'400 + 10 * 3'600) * 10'000'000);
  options = ParseCommandLine({"--headless"}, exitCode);
  ASSERT_TRUE(options.has_value());
  // Absent rather than some default time, so the caller can tell that no moment was asked for.
  EXPECT_FALSE(options->now.has_value());
}

TEST(CommandLine, AWindowedPlayMayAskForAnyLaterFrame) {
  // A window plays until it is closed: --frames does not bound it.
  int exitCode = 1;
  const auto options =
      ParseCommandLine({"--frames", "10", "--screenshot", "late.png@5000"}, exitCode);
  ASSERT_TRUE(options.has_value());
  // Without --headless the mode is Play, which is why frame 5000 passes here although --frames
  // says 10.
  EXPECT_EQ(options->mode, Options::Mode::Play);
  ASSERT_EQ(options->screenshots.size(), 1u);
  EXPECT_EQ(options->screenshots[0].frame, 5000);
}

}  // namespace
}  // namespace flockguard

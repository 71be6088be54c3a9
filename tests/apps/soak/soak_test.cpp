// The soak tool's random player on the shipped game: a seed gets past consent into the levels and
// replays exactly, and another seed plays otherwise; a short run plays every level of the build
// list and round again; and its command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "apps/soak/soak_command_line.h"
#include "apps/soak/soak_run.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/build_list.h"
#include "game/framework/object_config.h"

namespace flockguard::soak {
namespace {

SoakReport Soak(unsigned seed, long frames) {
  SoakOptions options;
  options.seed = seed;
  options.frames = frames;
  options.content = FG_CONTENT_DIR;
  return RunSoak(options);
}

bool Visited(const SoakReport& report, const std::string& scene) {
  const auto& visited = report.scenesVisited;
  return std::find(visited.begin(), visited.end(), scene) != visited.end();
}

TEST(SoakRun, ASeedPlaysPastConsentIntoTheLevelsAndReplaysExactly) {
  const SoakReport first = Soak(1, 1500);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.frames, 1500);
  ASSERT_FALSE(first.scenesVisited.empty());
  EXPECT_EQ(first.scenesVisited.front(), "Loading");
  EXPECT_TRUE(Visited(first, "Level01")) << "the consent popup's Accept was never reached";
  EXPECT_GT(first.buttonPresses.count("Accept Button"), 0u);
  EXPECT_GT(first.levelStarts, 0) << "a level was entered but never started";

  const SoakReport again = Soak(1, 1500);
  EXPECT_EQ(again.scenesVisited, first.scenesVisited);
  EXPECT_EQ(again.sceneChanges, first.sceneChanges);
  EXPECT_EQ(again.eventsPosted, first.eventsPosted);
  EXPECT_EQ(again.gestures, first.gestures);
  EXPECT_EQ(again.buttonPresses, first.buttonPresses);
  EXPECT_EQ(again.levelStarts, first.levelStarts);
  EXPECT_EQ(again.levelWins, first.levelWins);
  EXPECT_EQ(again.levelLosses, first.levelLosses);

  const SoakReport other = Soak(2, 1500);
  EXPECT_EQ(other.exitCode, 0);
  EXPECT_TRUE(other.gestures != first.gestures || other.eventsPosted != first.eventsPosted)
      << "seeds 1 and 2 played the same input";
}

// The scene names of the shipped build list in order, read as the game reads it.
std::vector<std::string> BuildListScenes() {
  const engine::AssetDatabase assets(FG_CONTENT_DIR);
  std::string error;
  const auto list = engine::LoadBuildList(assets, error);
  EXPECT_TRUE(list.has_value()) << error;
  std::vector<std::string> scenes;
  for (const std::string& path : list.value_or(std::vector<std::string>{}))
    scenes.push_back(std::filesystem::path(path).stem().string());
  return scenes;
}

std::string ReportText(const SoakReport& report) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  PrintReport(report, out);
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  return printed;
}

TEST(SoakRun, AShortRunPlaysEveryLevelOfTheBuildListInOrderThenTheFirstAgainAndReplaysExactly) {
  const std::vector<std::string> scenes = BuildListScenes();
  ASSERT_GE(scenes.size(), 3u);
  const long frames = 300 * static_cast<long>(scenes.size());
  const SoakReport first = Soak(3, frames);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.frames, frames);
  ASSERT_EQ(first.scenesVisited, scenes);
  EXPECT_EQ(first.framesPerLevel, 300);
  EXPECT_GE(first.levelStarts, static_cast<int>(scenes.size()) - 1) << "a level never started";
  EXPECT_EQ(first.errorsLogged, 0) << ReportText(first);
  // Round the levels and into the first again, each left by a win or when its share ran out; the
  // first visit of a level ends with its share, so the first level had more only if visited again.
  EXPECT_GE(first.levelsMovedOn + first.levelWins, static_cast<int>(scenes.size()) - 1);
  EXPECT_GT(first.sceneFrames.at(scenes[1]), first.framesPerLevel)
      << "the run did not come round again";

  EXPECT_EQ(ReportText(Soak(3, frames)), ReportText(first));
}

// A copy of the shipped content whose consent popup cannot be accepted and whose quit button the
// player does press, so every run ends in a quit.
class ContentThatOnlyQuits {
 public:
  ContentThatOnlyQuits()
      : folder_(std::filesystem::temp_directory_path() /
                ("fg-soak-quits-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(FG_CONTENT_DIR, folder_, std::filesystem::copy_options::recursive);
    const auto file = folder_ / "templates/popups/license_popup.json";
    nlohmann::json popup = nlohmann::json::parse(std::ifstream(file));
    for (nlohmann::json& object : popup["objects"]) {
      if (object["name"] == "Exit Button") object["name"] = "Leave Button";
      if (object["name"] != "Accept Button") continue;
      for (nlohmann::json& component : object["components"]) {
        if (component["type"] == "Button") component["fields"]["interactable"] = false;
      }
    }
    std::ofstream(file) << popup.dump(1);
    // The game keeps the configs it read (and the templates they name) for the process, so an
    // earlier run's popups would stand in for these.
    ObjectConfig<>::ClearCache();
  }
  ~ContentThatOnlyQuits() {
    ObjectConfig<>::ClearCache();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string path() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

TEST(SoakRun, AGameThatQuitsIsStartedAgainUntilEveryFrameIsPlayed) {
  const ContentThatOnlyQuits content;
  SoakOptions options;
  options.seed = 1;
  options.frames = 2000;
  options.content = content.path();
  const SoakReport report = RunSoak(options);
  EXPECT_EQ(report.exitCode, 0);
  EXPECT_EQ(report.frames, 2000);
  EXPECT_GT(report.restarts, 0);
  const auto presses = report.buttonPresses.find("Leave Button");
  ASSERT_NE(presses, report.buttonPresses.end());
  EXPECT_GE(presses->second, report.restarts);
  EXPECT_EQ(report.scenesVisited, std::vector<std::string>{"Loading"});
}

struct CommandLineCase {
  std::string name;
  std::vector<std::string> arguments;
  bool accepted;
  long frames;
  int loads;
};

class SoakCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(SoakCommandLine, TakesSeedFramesAndLoadsAndRefusesReadingsThatCannotBeTaken) {
  const CommandLineCase& c = GetParam();
  int exitCode = -1;
  const std::optional<SoakOptions> options = ParseSoakCommandLine(c.arguments, exitCode);
  ASSERT_EQ(options.has_value(), c.accepted);
  if (!c.accepted) {
    EXPECT_NE(exitCode, 0);
    return;
  }
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(options->frames, c.frames);
  EXPECT_EQ(options->loads, c.loads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoakCommandLine,
    ::testing::Values(
        CommandLineCase{"SeedAndFrames", {"--seed", "9", "--frames", "50000"}, true, 50000, 0},
        CommandLineCase{"Loads", {"--loads", "1000"}, true, 3000, 1000},
        CommandLineCase{
            "LoadsWithReadings", {"--loads", "30", "--report-every", "10"}, true, 3000, 30},
        CommandLineCase{
            "ReadingsPastTheLastLoad", {"--loads", "30", "--report-every", "100"}, false, 0, 0},
        CommandLineCase{"NoFrames", {"--frames", "0"}, false, 0, 0},
        CommandLineCase{"SeedNotANumber", {"--seed", "x"}, false, 0, 0}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.name; });

}  // namespace
}  // namespace flockguard::soak

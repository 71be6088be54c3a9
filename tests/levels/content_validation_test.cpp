// The shipped content passes the validator, and a level with a broken reference is reported with
// its file and the JSON path of the reference.
#include <gtest/gtest.h>

#include "apps/flockguard/game_runner.h"
#include "level_play.h"

namespace flockguard::test {
namespace {

TEST(ContentValidation, TheShippedContentHasNoProblems) {
  LevelPlay play;
  testing::internal::CaptureStdout();
  const int result = Validate(play.options);
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 0) << output;
}

TEST(ContentValidation, ABrokenReferenceInALevelIsReportedWithFileAndPath) {
  LevelPlay play;
  play.EditContent("scenes/Level01.json", [](nlohmann::json& scene) {
    ObjectNamed(scene, "Finish")["parent"] = "no.such.object";
    nlohmann::json& session = ObjectNamed(scene, "Session");
    session["components"][2]["fields"]["abilityItemTemplate"] = {
        {"$asset", "templates/ui/gone.json"}};
  });
  testing::internal::CaptureStdout();
  const int result = Validate(play.options);
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(result, 0);
  EXPECT_NE(output.find("scenes/Level01.json: /objects/0/components/2/fields/abilityItemTemplate"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("templates/ui/gone.json"), std::string::npos) << output;
  EXPECT_NE(output.find("no.such.object"), std::string::npos) << output;
}

}  // namespace
}  // namespace flockguard::test

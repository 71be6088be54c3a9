// The content check: every problem of a folder, each naming its file and place; none for a good
// one.
#include "engine/assets/content_validator.h"

#include <algorithm>
#include <utility>

#include "content_test.h"
#include "farm_content.h"

namespace engine::test {
namespace {

// Starts from a folder that passes, so a test adds its own mistakes and knows that each problem
// reported comes from them.
class ContentValidation : public ContentTest {
 protected:
  // A folder the game loads without complaint.
  void WriteGoodContent() const {
    Write("build.json", R"({"scenes": ["scenes/Good.json"]})");
    // The template and the scene both refer to this palette, and the scene to the template. The
    // order of writing is free, because nothing reads the folder before ValidateContent runs.
    Write(kSpringPalettePath, kSpringPalette);
    Write(kFlockTemplatePath, kFlockTemplate);
    // The path 'flock/fold' reaches into an instance: 'flock' is the id given here and 'fold' an
    // id inside the template file.
    Write("scenes/Good.json", R"({"scene": "Good", "objects": [
      {"id": "flock", "template": "templates/flock.json", "overrides": {"Pen": {"capacity": 8}}},
      {"name": "Dog", "components": [{"type": "Sheepdog", "fields": {
        "pen": {"$ref": "flock/fold"}, "palette": {"$asset": "palettes/spring.json"}}}]}]})");
    // Settings belong to the modules that read them: only their syntax is checked.
    Write("settings/audio.json", R"({"volume": 0.5, "anything": ["goes"]})");
    // Text that is no JSON at all, to show that such a file raises no problem.
    Write("notes/readme.txt", "not content");
  }
};

// Compares whole messages, so a problem with extra text before or after the expected one does not
// count.
bool HasProblem(const std::vector<std::string>& problems, std::string_view text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& problem) { return problem == text; });
}

TEST_F(ContentValidation, AGoodFolderHasNoProblems) {
  WriteGoodContent();
  EXPECT_EQ(ValidateContent(folder.path()), std::vector<std::string>{});
}

// Mistakes are spread over six files, two of them in the same scene, so a check that stopped at
// the first bad file or at the first mistake of a file would fail here.
TEST_F(ContentValidation, EveryProblemOfTheFolderIsReported) {
  WriteGoodContent();
  // Replaces the build list of the good content; the third scene is listed but never written.
  Write("build.json",
        R"({"scenes": ["scenes/Good.json", "scenes/Bad.json", "scenes/Missing.json"]})");
  Write("scenes/Bad.json", R"({"scene": "Bad", "objects": [
    {"name": "A", "colour": "red"},
    {"name": "B", "components": [{"type": "Sheepdog", "fields": {"flock": {"$ref": "nobody"}}}]}]})");
  Write("templates/fence.json", R"({"template": "Fence", "objects": [
    {"components": [{"type": "Pen", "fields": {"capacity": "lots"}}]}]})");
  Write("palettes/odd.json", R"({"$type": "Palette", "hue": 2})");
  Write("palettes/crayon.json", R"({"$type": "Crayon"})");
  // The brace that comes where a value should be is the twelfth character: eight for the quoted
  // name from column 2, then the colon at 10 and a space at 11.
  Write("settings/broken.json", "{\"volume\": }");

  const std::vector<std::string> problems = ValidateContent(folder.path());
  // Four messages are matched whole and three by their parts below, which makes seven; the count
  // catches anything reported twice or in addition.
  EXPECT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);
  for (const char* expected : {
           "build.json: /scenes/2: no scene file 'scenes/Missing.json'",
           "scenes/Bad.json: /objects/0/colour: unknown member \"colour\" of an object",
           "scenes/Bad.json: /objects/1/components/0/fields/flock: unknown id 'nobody'",
           "templates/fence.json: /objects/0/components/0/fields/capacity: expected an integer "
           "(int), found the string \"lots\"",
       }) {
    EXPECT_TRUE(HasProblem(problems, expected))
        << "missing: " << expected << "\nin: " << ::testing::PrintToString(problems);
  }
  // For messages whose middle is left open: `start` must open the message and `end` may stand
  // anywhere in it.
  struct Expected {
    const char* start;
    const char* end;
  };
  for (const Expected& expected : {
           Expected{"palettes/odd.json: ", "/hue: Palette has no field 'hue'"},
           Expected{"palettes/crayon.json: ",
                    "/$type: 'Crayon' is not an asset type that can be created"},
           Expected{"settings/broken.json: line 1, column 12: ", "unexpected '}'"},
       }) {
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& problem) {
                              return problem.starts_with(expected.start) &&
                                     problem.find(expected.end) != std::string::npos;
                            }))
        << "missing: " << expected.start << "..." << expected.end
        << "\nin: " << ::testing::PrintToString(problems);
  }
}

// No scene or template refers to this palette, yet it is checked. The missing build list is a
// problem of its own, and comparing vectors fixes the order of the two messages as well.
TEST_F(ContentValidation, AnAssetsProblemIsReportedAtItsOwnPath) {
  Write("palettes/odd.json", R"({"$type": "Palette", "hue": 2})");
  EXPECT_EQ(ValidateContent(folder.path()),
            (std::vector<std::string>{"build.json: cannot open the file",
                                      "palettes/odd.json: /hue: Palette has no field 'hue'"}));
}

}  // namespace
}  // namespace engine::test

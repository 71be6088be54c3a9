/*
 * Registers a loader for one extension and loads files through the asset database to see what
 * comes back. A good file gives one shared asset per path, while a refused one gives null and a
 * logged error naming the problem.
 */
#include <string>

#include "content_test.h"
#include "engine/assets/template.h"
#include "farm_types.h"

namespace engine::test {
namespace {

// A loader that turns a ".swatch" file (one line of text) into a Palette named after it.
class FileLoaderTest : public ContentTest {
 protected:
  // Runs once, before the first test of the suite. Registration is static, so it serves the
  // separate database each test's fixture creates.
  static void SetUpTestSuite() {
    AssetDatabase::RegisterFileLoader(".swatch", Palette::StaticType(),
                                      [](const std::vector<std::uint8_t>& bytes, std::string_view,
                                         ReadContext& context) -> std::shared_ptr<Asset> {
                                        if (bytes.empty()) {
                                          // The loader supplies only the reason; the logged
                                          // message has the file and place put in front, as in
                                          // "colours/empty.swatch: /: an empty swatch".
                                          context.Error("an empty swatch");
                                          return nullptr;
                                        }
                                        auto palette = std::make_shared<Palette>();
                                        palette->colourName =
                                            std::string(bytes.begin(), bytes.end());
                                        return palette;
                                      });
  }
};

TEST_F(FileLoaderTest, LoadsByExtensionOncePerPath) {
  // The extension is in capitals while the loader was registered in small letters, so the match
  // must ignore case.
  Write("colours/Meadow.SWATCH", "green");
  auto first = assets.Load<Palette>("colours/Meadow.SWATCH");
  ASSERT_NE(first, nullptr) << LoggedErrors();
  EXPECT_EQ(first->colourName, "green");
  EXPECT_EQ(first->path(), "colours/Meadow.SWATCH");
  // Compares pointers: the second load must return the same object, not an equal one.
  EXPECT_EQ(assets.Load<Palette>("colours/Meadow.SWATCH"), first);
}

TEST_F(FileLoaderTest, RefusalsNameTheFile) {
  Write("colours/empty.swatch", "");
  // This file loads well as a Palette; it is refused below only because a Template is asked for.
  Write("colours/ok.swatch", "red");
  struct Case {
    std::string path;
    const TypeInfo* expected;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"colours/empty.swatch", &Palette::StaticType(), "colours/empty.swatch: /: an empty swatch"},
      {"colours/missing.swatch", &Palette::StaticType(),
       "colours/missing.swatch: /: cannot open the file"},
      {"colours/ok.swatch", &Template::StaticType(), "expected a Template asset, found a Palette"},
  };
  for (const Case& c : cases) {
    // Without this, a message left by an earlier case could satisfy the check.
    log.Clear();
    EXPECT_EQ(assets.Load(c.path, *c.expected), nullptr) << c.path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.path << "\n" << LoggedErrors();
  }
}

}  // namespace
}  // namespace engine::test

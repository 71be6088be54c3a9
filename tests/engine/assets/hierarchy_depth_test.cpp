// How deep a hierarchy built from content may be: a chain in a scene, a template instance hung
// below one, a copy made under a deep parent. Deeper is refused whole, with one message naming the
// file and the object; the limit itself loads.
#include <string>
#include <string_view>
#include <vector>

#include "content_test.h"
#include "engine/assets/content_validator.h"
#include "engine/assets/document_builder.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"

namespace engine::test {
namespace {

// Objects "<link> 1" to "<link> <length>", each below the one before, then `more` entries.
std::string Chain(std::string_view member, std::string_view name, int length,
                  std::string_view more = {}, const std::string& link = "Link") {
  // Chain("scene", "Deep", 2) gives the objects "Link 1" with id 1 and "Link 2" with id 2 and
  // parent 1. Ids count from 1 and places in the array from 0, so "Link 1001" stands at
  // /objects/1000.
  std::string text = "{\"" + std::string(member) + "\": \"" + std::string(name) +
                     "\", \"objects\": [{\"id\": \"1\", \"name\": \"" + link + " 1\"}";
  for (int i = 2; i <= length; ++i) {
    const std::string at = std::to_string(i);
    text += ", {\"id\": \"" + at + "\", \"name\": \"" + link + " " + at + "\", \"parent\": \"" +
            std::to_string(i - 1) + "\"}";
  }
  // `more` is appended as it is, so it has to begin with its own comma.
  return text + std::string(more) + "]}";
}

// Counts the object itself, so a root has depth 1.
int DepthOf(const GameObject& object) {
  int depth = 0;
  for (const Transform* at = &object.transform(); at != nullptr; at = at->parent())
    ++depth;
  return depth;
}

class HierarchyDepth : public ContentTest {
 protected:
  static constexpr int kRopeLength = 10;

  // The build list names a scene that is not written yet; LoadScene writes it before it loads
  // index 0. The rope is a chain of ten knots, so an instance adds ten levels below its parent.
  HierarchyDepth() {
    Write("templates/rope.json", Chain("template", "Rope", kRopeLength, {}, "Knot"));
    Write("build.json", R"({"scenes": ["scenes/Deep.json"]})");
    UseBuildList({"scenes/Deep.json"});
  }

  // Loads scenes/Deep.json as `text`; whether it loaded.
  bool LoadScene(const std::string& text) {
    Write("scenes/Deep.json", text);
    return manager->LoadNow(0);
  }
};

// The first object past the limit is the one named, although every later link of the chain would
// be too deep as well.
constexpr std::string_view kRefusal =
    "scenes/Deep.json: /objects/1000: 'Link 1001' would make the hierarchy 1001 objects deep; "
    "it may be at most 1000 deep, so the file is not built";

TEST_F(HierarchyDepth, AChainOf150000IsRefusedWholeWithOneMessage) {
  // Counted before the load, so the comparison afterwards shows whether a part of the chain stayed
  // in the world.
  const std::size_t before = ObjectsInWorld();
  EXPECT_FALSE(LoadScene(Chain("scene", "Deep", 150000)));
  EXPECT_EQ(ObjectsInWorld(), before) << "nothing of it is left";
  // 149000 links lie beyond the limit, yet one error is expected, not one for each.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << LoggedErrors();
  EXPECT_TRUE(log.Contains(LogLevel::Error, kRefusal)) << LoggedErrors();
}

TEST_F(HierarchyDepth, TheValidatorReportsAChainOf150000Once) {
  Write("scenes/Deep.json", Chain("scene", "Deep", 150000));
  // The build list and the rope written by the constructor are good, so the refusal is the entire
  // result.
  EXPECT_EQ(ValidateContent(folder.path()), std::vector<std::string>{std::string(kRefusal)});
}

TEST_F(HierarchyDepth, AChainAsDeepAsTheLimitLoads) {
  ASSERT_TRUE(LoadScene(Chain("scene", "Deep", kMaxHierarchyDepth))) << LoggedErrors();
  EXPECT_EQ(DepthOf(Named("Link 1000")), kMaxHierarchyDepth);
}

TEST_F(HierarchyDepth, AnInstanceCountsWithTheDepthOfItsTemplate) {
  // The two chains lie on either side of the limit: 990 + 10 = 1000 still loads, 991 + 10 = 1001
  // does not.
  for (const int chain : {kMaxHierarchyDepth - kRopeLength, kMaxHierarchyDepth - kRopeLength + 1}) {
    SCOPED_TRACE("an instance of the rope below a chain of " + std::to_string(chain));
    log.Clear();
    // The instance is hung below the last link. Its own place in the array equals `chain`, because
    // the links take 0 to chain - 1; the error for 991 is therefore at /objects/991.
    const std::string rope =
        ", {\"name\": \"Rope\", \"template\": \"templates/rope.json\", "
        "\"parent\": \"" +
        std::to_string(chain) + "\"}";
    const bool loaded = LoadScene(Chain("scene", "Deep", chain, rope));
    if (chain + kRopeLength <= kMaxHierarchyDepth) {
      ASSERT_TRUE(loaded) << LoggedErrors();
      // The last knot is the deepest object, 990 links plus ten knots down.
      EXPECT_EQ(DepthOf(Named("Knot 10")), kMaxHierarchyDepth);
    } else {
      EXPECT_FALSE(loaded);
      EXPECT_TRUE(
          log.Contains(LogLevel::Error, "/objects/" + std::to_string(chain) +
                                            ": 'Rope' would make the hierarchy 1001 objects deep"))
          << LoggedErrors();
    }
  }
}

TEST_F(HierarchyDepth, ACopyUnderADeepParentCountsWithTheParentsDepth) {
  // The chain has 991 links, which leaves one parent that can just take the rope and one that
  // cannot.
  ASSERT_TRUE(LoadScene(Chain("scene", "Deep", kMaxHierarchyDepth - kRopeLength + 1)));
  const auto rope = assets.Load<Template>("templates/rope.json");
  ASSERT_NE(rope, nullptr) << LoggedErrors();
  Transform& fits = Named("Link 990").transform();
  Transform& tooDeep = Named("Link 991").transform();

  GameObject* copy = Instantiate(*rope, &fits);
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  // The root of the copy is one below Link 990, at 991; its last knot is then at 1000.
  EXPECT_EQ(DepthOf(*copy), kMaxHierarchyDepth - kRopeLength + 1);
  // Taken after the first copy, so that copy is in both counts and only the refused one could make
  // a difference.
  const std::size_t before = ObjectsInWorld();
  EXPECT_EQ(Instantiate(*rope, &tooDeep), nullptr);
  EXPECT_EQ(ObjectsInWorld(), before);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "under 'Link 991': the hierarchy would be 1001"))
      << LoggedErrors();
}

}  // namespace
}  // namespace engine::test

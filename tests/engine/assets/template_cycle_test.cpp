// Templates that contain themselves, directly or through another: refused with one message that
// names the circle, wherever the build starts.
#include <string>
#include <vector>

#include "content_test.h"
#include "engine/assets/content_validator.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"

namespace engine::test {
namespace {

// Template a holds b, which holds a again; self holds itself. The scene uses a twice and refers
// into it, which would each add a message if the first refusal did not end the build.
class TemplateCycle : public ContentTest {
 protected:
  TemplateCycle() {
    Write("templates/a.json", Holding("A", "templates/b.json"));
    Write("templates/b.json", Holding("B", "templates/a.json"));
    Write("templates/self.json", Holding("Self", "templates/self.json"));
    Write("scenes/Field.json", R"({"scene": "Field", "objects": [
      {"name": "Gate"}, {"id": "a", "template": "templates/a.json"},
      {"name": "Shed", "components": [{"type": "Sheepdog", "fields": {"pen": {"$ref": "a/b"}}}]},
      {"id": "a2", "template": "templates/a.json"}]})");
    Write("build.json", R"({"scenes": ["scenes/Field.json"]})");
    UseBuildList({"scenes/Field.json"});
  }

  // A template whose root holds an instance of `inner`.
  static std::string Holding(const std::string& name, const std::string& inner) {
    return R"({"template": ")" + name + R"(", "objects": [{"id": "root", "name": ")" + name +
           R"("}, {"id": "b", "parent": "root", "template": ")" + inner + R"("}]})";
  }
};

TEST_F(TemplateCycle, ASceneUsingOneIsRefusedWithOneLine) {
  const auto load = SceneManager::LoadSceneAsync(0);
  for (int frame = 0; frame < 100 && !load->isDone(); ++frame)
    Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->error(),
            "templates/b.json: /objects/1/template: a template may not contain itself: "
            "templates/a.json -> templates/b.json -> templates/a.json (in scenes/Field.json)");
  EXPECT_EQ(world.activeScene().objectCount(), 0u);
}

TEST_F(TemplateCycle, TheValidatorSaysItOnceForEachFileThatCannotBeBuilt) {
  EXPECT_EQ(ValidateContent(folder.path()),
            (std::vector<std::string>{
                "templates/b.json: /objects/1/template: a template may not contain itself: "
                "templates/a.json -> templates/b.json -> templates/a.json (in scenes/Field.json)",
                "templates/b.json: /objects/1/template: a template may not contain itself: "
                "templates/a.json -> templates/b.json -> templates/a.json",
                "templates/a.json: /objects/1/template: a template may not contain itself: "
                "templates/b.json -> templates/a.json -> templates/b.json",
                "templates/self.json: /objects/1/template: a template may not contain itself: "
                "templates/self.json -> templates/self.json"}));
}

TEST_F(TemplateCycle, InstantiatingOneGivesNothingAndSaysWhy) {
  const auto self = assets.Load<Template>("templates/self.json");
  ASSERT_NE(self, nullptr);
  const std::size_t before = ObjectsInWorld();
  EXPECT_EQ(Instantiate(*self), nullptr);
  EXPECT_EQ(ObjectsInWorld(), before);
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << LoggedErrors();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not instantiate templates/self.json:"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/self.json -> templates/self.json"));
}

}  // namespace
}  // namespace engine::test

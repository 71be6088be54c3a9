// Scene files with mistakes: the load is refused with a message naming the file and the place,
// and the running scene goes on as if nothing had been tried.
#include <algorithm>
#include <ostream>
#include <utility>

#include "content_test.h"
#include "farm_types.h"
#include "tests/support/engine/math_assertions.h"

namespace engine::test {
namespace {

// One mistake and what its error must say. The name also labels the case in test output, and
// `otherFiles` holds pairs of path and text.
struct BrokenCase {
  std::string name;
  std::string scene;  // the text of scenes/Broken.json
  std::vector<std::pair<std::string, std::string>> otherFiles;
  // Each must be part of the error; the first names the file and the JSON path.
  std::vector<std::string> fragments;
};

// GoogleTest finds this by argument-dependent lookup and prints the name, not the bytes of the
// struct.
void PrintTo(const BrokenCase& broken, std::ostream* out) {
  *out << broken.name;
}

// A good first object, so that something is half-built when the bad one is reached.
std::string SceneWith(const std::string& entries) {
  // The good object takes index 0, so the first of `entries` is /objects/1. The argument may hold
  // several objects separated by commas, as ParentMadeLater does.
  return R"({"scene": "Broken", "objects": [
    {"id": "half", "name": "Half", "components": [{"type": "Sheepdog"}]},
    )" + entries +
         "]}";
}

// Must stand above kCases, which uses it while being initialised: within a source file such
// objects are initialised from top to bottom.
const std::string kAt = "scenes/Broken.json: /objects/1";

// Most cases break the object at index 1, after "Half" was built. InvalidJson counts in the raw
// text: its fourth line starts with four spaces, the first comma is at column 17 and the stray
// second one at 18. The cases with a broken template expect the template's own file in the error
// too, so the message must lead from the scene to the file that holds the mistake.
const BrokenCase kCases[] = {
    {"InvalidJson",
     "{\n  \"scene\": \"Broken\",\n  \"objects\": [\n    {\"name\": \"A\",, \"id\": \"b\"}\n  ]\n}",
     {},
     {"scenes/Broken.json: line 4, column 18: syntax error"}},
    {"UnknownObjectMember",
     SceneWith(R"({"name": "B", "colour": "red"})"),
     {},
     {kAt + "/colour: unknown member \"colour\" of an object"}},
    {"UnknownComponentType",
     SceneWith(R"({"components": [{"type": "Unicorn"}]})"),
     {},
     {kAt + "/components/0/type: 'Unicorn' is not a component type that can be added"}},
    {"AssetTypeAsComponent",
     SceneWith(R"({"components": [{"type": "Palette"}]})"),
     {},
     {kAt + "/components/0/type: 'Palette' is not a component type that can be added"}},
    {"FieldOfWrongType",
     SceneWith(R"({"components": [{"type": "Sheepdog", "fields": {"speed": "fast"}}]})"),
     {},
     {kAt + "/components/0/fields/speed: expected a number, found the string \"fast\""}},
    {"UnknownReferenceId",
     SceneWith(R"({"components": [{"type": "Sheepdog", "fields": {"pen": {"$ref": "nowhere"}}}]})"),
     {},
     {kAt + "/components/0/fields/pen: unknown id 'nowhere'"}},
    {"ReferenceToTheWrongType",
     SceneWith(R"({"components": [{"type": "Sheepdog", "fields": {"pen": {"$ref": "half"}}}]})"),
     {},
     {kAt + "/components/0/fields/pen: expected a reference to Pen, 'half' is a GameObject"}},
    {"ParentMadeLater",
     SceneWith(R"({"name": "Early", "parent": "later"}, {"id": "later"})"),
     {},
     {kAt + "/parent: 'later' is not the id of an earlier object of this file"}},
    {"DuplicateId",
     SceneWith(R"({"id": "half"})"),
     {},
     {kAt + "/id: the id 'half' is used twice in this file"}},
    {"DuplicateComponentId",
     SceneWith(R"({"name": "B", "components": [{"type": "Sheepdog", "id": "half"}]})"),
     {},
     {kAt + "/components/0/id: the id 'half' is used twice in this file"}},
    {"TemplateWithTwoRoots",
     SceneWith(R"({"template": "templates/twin.json"})"),
     {{"templates/twin.json",
       R"({"template": "Twin", "objects": [{"name": "A"}, {"name": "B"}]})"}},
     {kAt + "/template: the template 'templates/twin.json' could not be built",
      "templates/twin.json: /objects: a template has exactly one object without a parent, this "
      "one has 2"}},
    {"MissingTemplate",
     SceneWith(R"({"template": "templates/missing.json"})"),
     {},
     {kAt + "/template: ", "templates/missing.json: cannot open the file"}},
    {"TemplateIncludingItself",
     SceneWith(R"({"template": "templates/loop.json"})"),
     {{"templates/loop.json", R"({"template": "Loop", "objects": [
         {"id": "root", "components": [{"type": "Sheepdog"}]},
         {"parent": "root", "template": "templates/loop.json"}]})"}},
     {"templates/loop.json: /objects/1/template: a template may not contain itself: "
      "templates/loop.json -> templates/loop.json (in scenes/Broken.json)"}},
    {"AssetOutsideTheContentFolder",
     SceneWith(
         R"({"components": [{"type": "Sheepdog", "fields": {"palette": {"$asset": "../x.json"}}}]})"),
     {},
     {kAt + "/components/0/fields/palette: ", "'../x.json' leaves the content folder"}},
    {"SceneNameNotItsFile",
     R"({"scene": "Elsewhere", "objects": [{"name": "Half", "components": [{"type": "Sheepdog"}]}]})",
     {},
     {"scenes/Broken.json: /scene: the scene is named 'Elsewhere' but its file is Broken.json"}},
};

// The running scene Start: Keeper, with a Sheepdog, and its child Post; scene 1 is the broken one.
class MalformedContent : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  // Brings the world to a steady state with Start running, then records what a refused load must
  // leave unchanged.
  MalformedContent() {
    Write("scenes/Start.json", R"({"scene": "Start", "objects": [
      {"id": "keeper", "name": "Keeper", "components": [{"type": "Sheepdog", "fields": {"barks": 2}}]},
      {"name": "Post", "parent": "keeper"}]})");
    // Broken.json is written later by each test; loading index 0 does not need it.
    UseBuildList({"scenes/Start.json", "scenes/Broken.json"});
    // Not a fatal assertion, since those return and cannot be used in a constructor.
    EXPECT_TRUE(manager->LoadNow(0)) << LoggedErrors();
    // Gets Keeper's Start over with, so later frames hold just Update and LateUpdate.
    Step();
    keeper = &Named("Keeper");
    // Both counts are taken after the load and the first frame, so they describe Start alone.
    objectsBefore = ObjectsInWorld();
    liveBefore = ObjectTable::LiveCount();
    calls.clear();
    log.Clear();
  }

  // Has to run before the load is asked for, in each test.
  void WriteCase(const BrokenCase& broken) const {
    Write("scenes/Broken.json", broken.scene);
    for (const auto& [path, text] : broken.otherFiles)
      Write(path, text);
  }

  // Start is still the scene, whole, and the only thing that ran.
  void ExpectStartUntouched(int frames) const {
    EXPECT_EQ(world.activeScene().name(), "Start");
    // Guards the dereference below: if Start had been unloaded, the reference would be unset. The
    // assertion leaves only this helper.
    ASSERT_TRUE(keeper);
    EXPECT_EQ(ComponentOf<Sheepdog>(*keeper).barks, 2);
    EXPECT_EQ(ObjectsInWorld(), objectsBefore);
    EXPECT_EQ(ObjectTable::LiveCount(), liveBefore) << "half-built objects were left behind";
    // One Update per frame stepped; fewer would mean the failed load held up the running scene.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Keeper.Update"), frames);
    // Post has no component that records, so only Keeper may appear. An Awake of a half-built
    // object would be logged under another name, such as "Half.".
    EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("Keeper.", 0) == 0;
    })) << ::testing::PrintToString(calls);
  }

  // A Ref and not a plain pointer, so it can tell when the object is gone.
  Ref<GameObject> keeper;
  std::size_t objectsBefore = 0;
  std::size_t liveBefore = 0;
};

TEST_P(MalformedContent, LoadIsRefusedWithTheFileAndPlaceNamed) {
  const BrokenCase& broken = GetParam();
  WriteCase(broken);

  // Index 1 is Broken.json in the build list; the static call reaches the manager made in the
  // constructor.
  const auto operation = SceneManager::LoadSceneAsync(1);
  int frames = 0;
  // The limit turns a load that never finishes into a failure of the assertion below, not an
  // endless loop.
  while (!operation->isDone() && frames < 100) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(operation->isDone());
  ASSERT_FALSE(operation->error().empty());
  // Each fragment is searched for separately, so the text between them is left open.
  for (const std::string& fragment : broken.fragments)
    EXPECT_NE(operation->error().find(fragment), std::string::npos)
        << "missing: " << fragment << "\nin: " << operation->error();
  // A refused load is done but never reaches full progress, so progress alone does not tell that
  // it has ended.
  EXPECT_LT(operation->progress(), 1.0f);
  // Uses the number of frames actually stepped, since cases may be refused after differing numbers
  // of frames; a refusal at once gives 0 and expects no Update.
  ExpectStartUntouched(frames);

  // The scene goes on.
  calls.clear();
  // One more frame after the refusal must look like any ordinary frame of Start.
  Step();
  EXPECT_EQ(calls, (CallLog{"Keeper.Update", "Keeper.LateUpdate"}));
}

TEST_P(MalformedContent, LoadNowAndLoadSceneRefuseItAlike) {
  const BrokenCase& broken = GetParam();
  WriteCase(broken);

  // Tells of the refusal by its return value, without a frame being stepped.
  EXPECT_FALSE(manager->LoadNow(1));
  // Asks by scene name and gives nothing back, so its refusal shows only in the log, after the
  // next Step.
  SceneManager::LoadScene("Broken");
  Step();
  // Only the single Step above ran, hence one Update.
  ExpectStartUntouched(1);
  // One entry for each of the two attempts; they run in one test so that the same wording is
  // required of both.
  ASSERT_EQ(log.Count(LogLevel::Error, "Scene 1 ('Broken') was not loaded"), 2) << LoggedErrors();
  // The first fragment is enough here; the asynchronous test checks them all.
  EXPECT_TRUE(log.Contains(LogLevel::Error, broken.fragments.front())) << LoggedErrors();
}

// Runs both tests for each entry of kCases. CaseName supplies the suffix of the test names, which
// GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedContent, ::testing::ValuesIn(kCases),
                         testing_support::CaseName{});

}  // namespace
}  // namespace engine::test

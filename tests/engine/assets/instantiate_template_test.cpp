// Copies of templates: each copy whole and self-contained before its first callback.
#include "content_test.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "farm_content.h"
#include "farm_types.h"
#include "tests/support/engine/math_assertions.h"

namespace engine::test {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

// Loads the flock template once per test and makes copies of it on demand. A constructor cannot
// use a fatal assertion, so each test that copies `flock` first asserts that it was loaded; Copy
// dereferences it without a check.
class InstantiateTemplate : public ContentTest {
 protected:
  InstantiateTemplate() {
    Write(kSpringPalettePath, kSpringPalette);
    Write(kFlockTemplatePath, kFlockTemplate);
    flock = assets.Load<Template>(kFlockTemplatePath);
  }

  // The copy, or a failed test.
  GameObject& Copy(Transform* parent = nullptr) const {
    GameObject* copy = Instantiate(*flock, parent);
    // Throws because a function returning a reference cannot use a fatal assertion. The log is
    // included since Instantiate itself returns only null.
    if (copy == nullptr) throw std::runtime_error("Instantiate failed:\n" + LoggedErrors());
    return *copy;
  }

  static GameObject& LeaderOf(const GameObject& copy) {
    // Searching by the plain name works because only the root of a copy gets the "(Clone)" suffix.
    Transform* leader = copy.transform().Find("Leader");
    if (leader == nullptr) throw std::runtime_error("the copy has no Leader");
    return leader->gameObject();
  }

  std::shared_ptr<Template> flock;
};

TEST_F(InstantiateTemplate, EachCopyRefersToItselfAndSharesTheAssets) {
  ASSERT_NE(flock, nullptr) << LoggedErrors();
  GameObject& first = Copy();
  GameObject& second = Copy();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.name(), "Fold(Clone)");
  EXPECT_EQ(second.name(), "Fold(Clone)");
  EXPECT_EQ(LeaderOf(first).name(), "Leader") << "only the root is renamed";
  // Two copies of two objects each; the loaded template adds none of its own to the world.
  EXPECT_EQ(ObjectsInWorld(), 4u);

  for (GameObject* copy : {&first, &second}) {
    SCOPED_TRACE(copy == &first ? "first copy" : "second copy");
    Pen& pen = ComponentOf<Pen>(*copy);
    Sheepdog& dog = ComponentOf<Sheepdog>(LeaderOf(*copy));
    EXPECT_EQ(pen.capacity, 5);
    EXPECT_EQ(dog.call, "that'll do");
    // Both copies have the same names, so only addresses can show that a reference stays inside
    // its own copy.
    EXPECT_EQ(pen.keeper.get(), &dog);
    EXPECT_EQ(dog.pen.get(), &pen);
    EXPECT_EQ(dog.lookAt.get(), &copy->transform());
    // Assets are outside every copy: all copies hold the database's one.
    EXPECT_EQ(dog.palette.get(), assets.Load<Palette>(kSpringPalettePath).get());
  }
  EXPECT_NE(ComponentOf<Sheepdog>(LeaderOf(first)).pen.get(),
            ComponentOf<Sheepdog>(LeaderOf(second)).pen.get());

  // A copy changed or destroyed leaves the other as it was.
  ComponentOf<Pen>(first).capacity = 99;
  // A Ref, so that the assertion below can ask whether the dog still exists after the first copy
  // is destroyed.
  const Ref<Sheepdog> secondDog = &ComponentOf<Sheepdog>(LeaderOf(second));
  // From here on `first` must not be used; the checks below read the second copy and a new one.
  world.DestroyImmediate(&first);
  ASSERT_TRUE(secondDog);
  EXPECT_EQ(secondDog->pen->capacity, 5);
  // A third copy still has the template's 5, although the first was set to 99.
  EXPECT_EQ(ComponentOf<Pen>(Copy()).capacity, 5) << "the template itself is not changed";
}

TEST_F(InstantiateTemplate, AwakeRunsOnceTheWholeCopyExistsInCreationOrder) {
  ASSERT_NE(flock, nullptr) << LoggedErrors();
  GameObject& copy = Copy();
  // Callbacks go object by object: the root gets Awake and OnEnable before the child gets its
  // Awake.
  EXPECT_EQ(calls, (CallLog{"Fold(Clone).Awake", "Fold(Clone).OnEnable", "Leader.Awake",
                            "Leader.OnEnable"}));
  // The pen is made first, yet its Awake sees its keeper and its child, and the dog its pen.
  EXPECT_EQ(ComponentOf<Pen>(copy).seenInAwake, "keeper:Leader children:1");
  // The template sets no `flock`, hence the dash.
  EXPECT_EQ(ComponentOf<Sheepdog>(LeaderOf(copy)).seenInAwake,
            "pen:Fold(Clone) flock:- lookAt:Fold(Clone)");

  // Leaves only the calls of the next frame to compare.
  calls.clear();
  Step();
  // Within a frame the order is by phase instead: both objects finish Start before either gets
  // Update, and both finish Update before either gets LateUpdate.
  EXPECT_EQ(calls, (CallLog{"Fold(Clone).Start", "Leader.Start", "Fold(Clone).Update",
                            "Leader.Update", "Fold(Clone).LateUpdate", "Leader.LateUpdate"}));
}

TEST_F(InstantiateTemplate, UnderAParentTheRootKeepsItsLocalPose) {
  ASSERT_NE(flock, nullptr) << LoggedErrors();
  GameObject& field = world.CreateGameObject("Field");
  // With this quarter turn the template's local (0, 0, 1) points along world x, so the root lands
  // at 5 + 1 = 6 and its 45 degrees become 90 + 45 = 135.
  field.transform().SetPositionAndRotation({5, 0, 0}, Euler(0, 90, 0));

  GameObject& copy = Copy(&field.transform());
  EXPECT_EQ(copy.transform().parent(), &field.transform());
  EXPECT_TRUE(Near(copy.transform().localPosition(), {0, 0, 1}));
  EXPECT_TRUE(SameRotation(copy.transform().localRotation(), Euler(0, 45, 0)));
  EXPECT_TRUE(Near(copy.transform().position(), {6, 0, 0}));
  EXPECT_TRUE(SameRotation(copy.transform().rotation(), Euler(0, 135, 0)));

  // A pose given in world space wins over the template's.
  GameObject* placed = Instantiate(*flock, Vector3{1, 2, 3}, Euler(0, 10, 0), &field.transform());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform().parent(), &field.transform());
  // Had the position been taken as local to Field, the copy would stand at (8, 2, -1).
  EXPECT_TRUE(Near(placed->transform().position(), {1, 2, 3}));
  EXPECT_TRUE(SameRotation(placed->transform().rotation(), Euler(0, 10, 0)));
}

TEST_F(InstantiateTemplate, UnderAnInactiveParentTheCopyWaitsForActivation) {
  ASSERT_NE(flock, nullptr) << LoggedErrors();
  GameObject& shed = world.CreateGameObject("Shed");
  // Has to come before the copy is made, or its callbacks would run at once.
  shed.SetActive(false);
  GameObject& copy = Copy(&shed.transform());
  // The copy exists in full by now; only its callbacks are held back.
  EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
  EXPECT_FALSE(copy.activeInHierarchy());

  shed.SetActive(true);
  // The same calls in the same order as for a copy made in an active place, now set off by the
  // parent.
  EXPECT_EQ(calls, (CallLog{"Fold(Clone).Awake", "Fold(Clone).OnEnable", "Leader.Awake",
                            "Leader.OnEnable"}));
  EXPECT_EQ(ComponentOf<Pen>(copy).seenInAwake, "keeper:Leader children:1");
}

TEST_F(InstantiateTemplate, ARootWithoutANameIsNamedAfterTheTemplate) {
  // The only object has neither a name nor an id, so "Fence Post" can come only from the
  // template's own name.
  Write("templates/post.json", R"({"template": "Fence Post", "objects": [ {} ]})");
  auto post = assets.Load<Template>("templates/post.json");
  ASSERT_NE(post, nullptr) << LoggedErrors();
  GameObject* copy = Instantiate(*post);
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  EXPECT_EQ(copy->name(), "Fence Post(Clone)");
}

TEST_F(InstantiateTemplate, ACopyThatCannotBeBuiltLeavesNothingBehind) {
  // The pen is built and referred to before the bad child is reached.
  Write("templates/broken.json", R"({"template": "Broken", "objects": [
    { "id": "root", "name": "Root",
      "components": [ { "type": "Pen", "fields": { "keeper": { "$ref": "child" } } } ] },
    { "id": "child", "parent": "root", "components": [ { "type": "Sheepdog", "fields": { "barks": "loud" } } ] }
  ]})");
  auto broken = assets.Load<Template>("templates/broken.json");
  // Loading succeeds in spite of the bad value: the text given for `barks` is refused only when a
  // copy is built.
  ASSERT_NE(broken, nullptr) << LoggedErrors();
  // Taken after the load, so whatever loading created is in both counts.
  const std::size_t liveBefore = ObjectTable::LiveCount();

  EXPECT_EQ(Instantiate(*broken), nullptr);
  EXPECT_EQ(ObjectTable::LiveCount(), liveBefore);
  // This test makes no other object, so the world must be empty again.
  EXPECT_EQ(ObjectsInWorld(), 0u);
  // Even the root's finished Pen got no Awake, because callbacks wait until the entire copy has
  // been built.
  EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not instantiate templates/broken.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "templates/broken.json: /objects/1/components/0/fields/barks: expected "
                           "an integer (int), found the string \"loud\""))
      << LoggedErrors();
}

}  // namespace
}  // namespace engine::test

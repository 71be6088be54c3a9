// Scenes built from their files through the scene manager: objects, fields, references, assets
// and template instances.
#include <algorithm>

#include "content_test.h"
#include "engine/core/transform.h"
#include "farm_content.h"
#include "farm_types.h"
#include "tests/support/engine/math_assertions.h"

namespace engine::test {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

// Forward references (the dog names the pen and the flock made after it), an object id standing
// for its component, a component id, an instance with overrides and ids reached inside it.
constexpr std::string_view kFarm = R"({
  "scene": "Farm",
  "objects": [
    { "id": "yard", "name": "Yard", "tag": "Ground", "layer": 3, "static": true,
      "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2] } },
    { "id": "dog", "name": "Dog", "parent": "yard",
      "transform": { "position": [0, 0, 5], "rotation": [0, 0, 0.70710678, 0.70710678] },
      "components": [ { "type": "Sheepdog", "id": "dog.brain", "fields": {
        "speed": 4.5, "barks": 3, "call": "away", "mood": "Nervous",
        "route": [ { "label": "gate", "wait": 1.5 }, { "label": "barn" } ],
        "pen": { "$ref": "pen" }, "flock": { "$ref": "flock" }, "lookAt": { "$ref": "yard" },
        "palette": { "$asset": "palettes/spring.json" },
        "spare": { "$asset": "palettes/spring.json" } } } ] },
    { "id": "pen", "name": "Pen", "parent": "yard", "active": false,
      "components": [ { "type": "Pen", "fields": { "capacity": 12, "keeper": { "$ref": "dog.brain" } } },
                      { "type": "Sheepdog", "enabled": false } ] },
    { "id": "flock", "template": "templates/flock.json", "name": "Flock A",
      "transform": { "position": [10, 0, 0] },
      "overrides": { "Pen": { "capacity": 40 }, "Leader:Sheepdog": { "call": "walk on" } } },
    { "id": "watcher", "name": "Watcher",
      "components": [ { "type": "Sheepdog", "fields": {
        "pen": { "$ref": "flock/fold" }, "lookAt": { "$ref": "flock/leader" } } } ] }
  ]
})";

// The Ewe carries a Sheepdog so that waking it leaves lines in the call log. It has no id because
// nothing in this scene refers to it.
constexpr std::string_view kMeadow = R"({
  "scene": "Meadow",
  "objects": [ { "name": "Ewe", "components": [ { "type": "Sheepdog" } ] } ]
})";

// Puts both scenes and the palette and template that Farm names into the test's content folder,
// then lists the scenes for the manager. The tests load from there and look objects up by name, so
// the object names in the JSON above are part of what they check.
class SceneLoad : public ContentTest {
 protected:
  SceneLoad() {
    Write(kSpringPalettePath, kSpringPalette);
    Write(kFlockTemplatePath, kFlockTemplate);
    Write("scenes/Farm.json", kFarm);
    Write("scenes/Meadow.json", kMeadow);
    // The position in this list is the scene's build index: Farm is 0, which the tests pass to
    // LoadNow, and Meadow is 1. Reordering the list breaks both expectations.
    UseBuildList({"scenes/Farm.json", "scenes/Meadow.json"});
  }
};

// Keeps the order it is given, so comparing the result checks the order of the objects as well as
// which ones are there. The pointers are followed without a null check.
std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* object : objects)
    names.push_back(object->name());
  return names;
}

TEST_F(SceneLoad, BuildsTheHierarchyWithItsPosesAndFlags) {
  // An assertion rather than an expectation, because the rest of the test needs the loaded
  // objects. The logged errors are printed to show why a load failed.
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  Scene& scene = world.activeScene();
  EXPECT_EQ(scene.name(), "Farm");
  EXPECT_EQ(scene.buildIndex(), 0);
  EXPECT_EQ(NamesOf(scene.GetRootGameObjects()),
            (std::vector<std::string>{"Yard", "Flock A", "Watcher"}));
  // Each parent is followed by its children before the next root: Dog and Pen come straight after
  // Yard, and Leader, which only the template provides, comes after the instance's root.
  EXPECT_EQ(NamesOf(scene.GetAllGameObjects()),
            (std::vector<std::string>{"Yard", "Dog", "Pen", "Flock A", "Leader", "Watcher"}));

  GameObject& yard = Named("Yard");
  EXPECT_EQ(yard.tag(), "Ground");
  EXPECT_EQ(yard.layer(), 3);
  EXPECT_TRUE(yard.isStatic());
  EXPECT_TRUE(Near(yard.transform().localPosition(), {1, 2, 3}));
  // Three numbers are Euler angles in degrees, unlike the four given for the dog.
  EXPECT_TRUE(SameRotation(yard.transform().localRotation(), Euler(0, 90, 0)));
  EXPECT_TRUE(Near(yard.transform().localScale(), {2, 2, 2}));

  // Four numbers are a quaternion: a quarter turn about z.
  GameObject& dog = Named("Dog");
  EXPECT_EQ(dog.transform().parent(), &yard.transform());
  EXPECT_TRUE(SameRotation(dog.transform().localRotation(), Euler(0, 0, 90)));
  EXPECT_TRUE(Near(dog.transform().position(), {11, 2, 3}));  // (0,0,5) scaled by 2, turned to +x
  // Dog's entry gives neither tag nor static flag. It gets the defaults and not Yard's "Ground"
  // and true, so these settings do not pass from parent to child.
  EXPECT_EQ(dog.tag(), "Untagged");
  EXPECT_FALSE(dog.isStatic());

  GameObject& pen = Named("Pen");
  EXPECT_FALSE(pen.activeSelf());
  // Pen being inactive must not touch its sibling: Dog is active in the hierarchy because it and
  // Yard both are.
  EXPECT_TRUE(dog.activeInHierarchy());
  EXPECT_TRUE(ComponentOf<Sheepdog>(dog).enabled());
  // The enabled flag belongs to one component entry. Dog's Sheepdog, which leaves it out, is
  // enabled, while Pen's says false.
  EXPECT_FALSE(ComponentOf<Sheepdog>(pen).enabled());
}

TEST_F(SceneLoad, ReadsFieldsOfEveryKind) {
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  const Sheepdog& dog = ComponentOf<Sheepdog>(Named("Dog"));
  EXPECT_FLOAT_EQ(dog.speed, 4.5f);
  EXPECT_EQ(dog.barks, 3);
  EXPECT_EQ(dog.call, "away");
  // The file spells the enum value as a name, "Nervous", which has to be matched to the
  // enumerator.
  EXPECT_EQ(dog.mood, Mood::Nervous);
  ASSERT_EQ(dog.route.size(), 2u);
  EXPECT_EQ(dog.route[0].label, "gate");
  EXPECT_FLOAT_EQ(dog.route[0].wait, 1.5f);
  EXPECT_EQ(dog.route[1].label, "barn");
  // The "barn" stop gives no wait. It must get the default 0 and not the 1.5 of the "gate" stop
  // read just before it.
  EXPECT_FLOAT_EQ(dog.route[1].wait, 0.0f);
  // Fields a file leaves out keep the class's defaults.
  const Sheepdog& watcher = ComponentOf<Sheepdog>(Named("Watcher"));
  // Watcher's entry sets only pen and lookAt, so the other fields show what the class itself
  // starts with.
  EXPECT_FLOAT_EQ(watcher.speed, 1.0f);
  EXPECT_EQ(watcher.call, "come by");
  EXPECT_EQ(watcher.palette, nullptr);
}

TEST_F(SceneLoad, ResolvesReferencesToObjectsComponentsTransformsAndAssets) {
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  GameObject& yard = Named("Yard");
  GameObject& penObject = Named("Pen");
  GameObject& flock = Named("Flock A");
  Sheepdog& dog = ComponentOf<Sheepdog>(Named("Dog"));

  // "pen" names an object made later; the Ref<Pen> gets that object's Pen.
  EXPECT_EQ(dog.pen.get(), &ComponentOf<Pen>(penObject));
  // The type of the field decides what an object id yields: here the object itself, on the next
  // line the object's transform, and for pen above its Pen component.
  EXPECT_EQ(dog.flock.get(), &flock);
  EXPECT_EQ(dog.lookAt.get(), &yard.transform());
  // A component id names the component itself.
  EXPECT_EQ(ComponentOf<Pen>(penObject).keeper.get(), &dog);
  EXPECT_EQ(ComponentOf<Pen>(penObject).capacity, 12);

  // One asset per path, whoever names it: the scene's two fields and the template's.
  ASSERT_NE(dog.palette, nullptr);
  // These compare addresses, not contents: a second copy of the palette with equal values would
  // fail.
  EXPECT_EQ(dog.palette.get(), dog.spare.get());
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Leader")).palette.get(), dog.palette.get());
  // A direct load after the scene was built must hand back the palette the scene already holds.
  EXPECT_EQ(assets.Load<Palette>(kSpringPalettePath).get(), dog.palette.get());
  EXPECT_EQ(dog.palette->colourName, "meadow");
  EXPECT_EQ(dog.palette->shade, 3);
  EXPECT_EQ(dog.palette->path(), kSpringPalettePath);
}

// The scene also has an object of its own called Pen, so a template reference resolved against the
// scene instead of the instance could land on the wrong one.
TEST_F(SceneLoad, InstanceTakesTheEntrysMembersAndOverridesAndKeepsItsOwnReferences) {
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  GameObject& root = Named("Flock A");
  GameObject& leader = Named("Leader");
  EXPECT_EQ(leader.transform().parent(), &root.transform());

  // The entry's transform replaces the position only; the template's rotation stays.
  EXPECT_TRUE(Near(root.transform().localPosition(), {10, 0, 0}));
  EXPECT_TRUE(SameRotation(root.transform().localRotation(), Euler(0, 45, 0)));
  // A length of 2 turned 45 degrees about y gives 2 * 0.7071 = 1.414 on both x and z, so Leader
  // stands near (11.414, 0, 1.414). Losing either the template's rotation or the entry's position
  // would show here.
  EXPECT_TRUE(Near(leader.transform().position(), {10 + 2 * 0.70710678f, 0, 2 * 0.70710678f}));

  // The key "Pen" in the overrides reaches a component on the instance's root, and
  // "Leader:Sheepdog" one on the child of that name.
  EXPECT_EQ(ComponentOf<Pen>(root).capacity, 40);
  EXPECT_EQ(ComponentOf<Sheepdog>(leader).call, "walk on");
  // What the overrides leave alone comes from the template, references included.
  EXPECT_EQ(ComponentOf<Pen>(root).keeper.get(), &ComponentOf<Sheepdog>(leader));
  EXPECT_EQ(ComponentOf<Sheepdog>(leader).pen.get(), &ComponentOf<Pen>(root));
  EXPECT_EQ(ComponentOf<Sheepdog>(leader).lookAt.get(), &root.transform());

  // "flock/fold" and "flock/leader" reach into the instance from the scene.
  const Sheepdog& watcher = ComponentOf<Sheepdog>(Named("Watcher"));
  // The part before the slash is the instance's id in the scene and the rest an id inside the
  // template. The Pen-typed field gets the root's Pen component.
  EXPECT_EQ(watcher.pen.get(), &ComponentOf<Pen>(root));
  EXPECT_EQ(watcher.lookAt.get(), &leader.transform());
}

TEST_F(SceneLoad, ActiveObjectsAwakeInCreationOrderWithEveryReferenceSet) {
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  // Each object gets Awake and OnEnable together before the next one wakes. Yard is missing as it
  // has no components, and Pen because it is inactive.
  EXPECT_EQ(calls,
            (CallLog{"Dog.Awake", "Dog.OnEnable", "Flock A.Awake", "Flock A.OnEnable",
                     "Leader.Awake", "Leader.OnEnable", "Watcher.Awake", "Watcher.OnEnable"}));
  // Dog wakes first yet already sees Flock A, which is made after it. This holds only if every
  // object is built and every reference set before the first Awake.
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Dog")).seenInAwake, "pen:Pen flock:Flock A lookAt:Yard");
  EXPECT_EQ(ComponentOf<Pen>(Named("Flock A")).seenInAwake, "keeper:Leader children:1");
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Watcher")).seenInAwake,
            "pen:Flock A flock:- lookAt:Leader");
  // The inactive pen waits for its first activation.
  EXPECT_EQ(ComponentOf<Pen>(Named("Pen")).seenInAwake, "");
  // Activation runs Awake within the call: the next line sees its result without a frame being
  // stepped.
  Named("Pen").SetActive(true);
  EXPECT_EQ(ComponentOf<Pen>(Named("Pen")).seenInAwake, "keeper:Dog children:0");
}

TEST_F(SceneLoad, LoadSceneByNameReplacesTheSceneAtTheEndOfTheFrame) {
  ASSERT_TRUE(manager->LoadNow(0)) << LoggedErrors();
  Step();
  // A Ref rather than a plain reference, because it can still be tested after the object is
  // destroyed.
  const Ref<GameObject> dog = &Named("Dog");
  // Drops the lines from loading Farm, so what is searched below comes from the scene change
  // alone.
  calls.clear();

  SceneManager::LoadScene("Meadow");
  EXPECT_EQ(world.activeScene().name(), "Farm") << "loads wait for the end of the frame";
  Step();
  EXPECT_EQ(world.activeScene().name(), "Meadow");
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  EXPECT_FALSE(dog);
  EXPECT_EQ(NamesOf(world.activeScene().GetAllGameObjects()), (std::vector<std::string>{"Ewe"}));
  // The old scene was played out before the new one woke.
  const auto destroyed = std::find(calls.begin(), calls.end(), "Dog.OnDestroy");
  // Both searches must find their line before the positions are compared, or an end iterator would
  // make the order meaningless.
  const auto awoken = std::find(calls.begin(), calls.end(), "Ewe.Awake");
  ASSERT_NE(destroyed, calls.end());
  ASSERT_NE(awoken, calls.end());
  EXPECT_LT(destroyed, awoken);
  // Ewe's enabling is the last line logged, so nothing of the old scene is called after the new
  // one has woken.
  EXPECT_EQ(calls.back(), "Ewe.OnEnable");
}

}  // namespace
}  // namespace engine::test

// Copies of live objects: fields copied, references inside the hierarchy moved to the copy,
// references out of it kept.
#include "content_test.h"
#include "engine/assets/instantiate.h"
#include "engine/core/transform.h"
#include "farm_content.h"
#include "farm_types.h"
#include "tests/support/engine/math_assertions.h"

namespace engine::test {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

// Herd (a Pen) under Field, with Lead (a Sheepdog) and an inactive Sleeper below it; the dog also
// refers to Barn, which is not part of the herd.
class InstantiateObject : public ContentTest {
 protected:
  // The objects below already exist when this body runs, since members are initialised first; it
  // adds their poses, components and references.
  InstantiateObject() {
    Write(kSpringPalettePath, kSpringPalette);
    barn.AddComponent<Pen>();

    // Turned by 90 degrees about y, Field maps its z axis onto world x. Herd, 2 along local z,
    // therefore stands at (10 + 2, 0, 0) and faces 90 + 30 = 120 degrees.
    field.transform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    herd.transform().set_localPosition({0, 0, 2});
    herd.transform().set_localEulerAngles({0, 30, 0});
    herd.set_tag("Herd");
    herd.set_layer(7);
    lead.transform().set_localPosition({1, 0, 0});
    // Deactivated before it gets its Sheepdog, so that component is not awake when the herd is
    // copied.
    sleeper.SetActive(false);

    Pen& pen = herd.AddComponent<Pen>();
    pen.capacity = 9;
    Sheepdog& dog = lead.AddComponent<Sheepdog>();
    dog.speed = 2.5f;
    dog.call = "steady";
    dog.mood = Mood::Panicked;
    dog.route = {{"hill", 2}, {"river", 0.5f}};
    // These references are of three kinds, to a component, an object and a transform. `pen` and
    // `lookAt` point into the herd and `flock` points out of it.
    dog.pen = &pen;
    dog.flock = &barn;
    dog.lookAt = &herd.transform();
    dog.palette = assets.Load<Palette>(kSpringPalettePath);
    // Pen and dog refer to each other, so this one can be set only once the dog exists.
    pen.keeper = &dog;
    Sheepdog& dozing = sleeper.AddComponent<Sheepdog>();
    dozing.barks = 7;
    dozing.set_enabled(false);
    // A reference out of the herd held by an inactive object, which must be kept just like the one
    // of the active dog.
    dozing.pen = &ComponentOf<Pen>(barn);
    // Drops what the setup recorded, so the tests read only the calls a copy causes.
    calls.clear();
  }

  // Declaration order matters here: each parent has to be created before the child that takes its
  // transform.
  GameObject& barn = world.CreateGameObject("Barn");
  GameObject& field = world.CreateGameObject("Field");
  GameObject& herd = world.CreateGameObject("Herd", &field.transform());
  GameObject& lead = world.CreateGameObject("Lead", &herd.transform());
  GameObject& sleeper = world.CreateGameObject("Sleeper", &herd.transform());
};

TEST_F(InstantiateObject, CopiesFieldsAndMovesInnerReferencesToTheCopy) {
  GameObject* copy = Instantiate(herd);
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  EXPECT_EQ(copy->name(), "Herd(Clone)");
  EXPECT_EQ(copy->tag(), "Herd");
  EXPECT_EQ(copy->layer(), 7);
  ASSERT_EQ(copy->transform().childCount(), 2u);
  // Children are reached by index, so this also relies on the copy keeping their order: Lead
  // first, then Sleeper.
  GameObject& copiedLead = copy->transform().GetChild(0).gameObject();
  GameObject& copiedSleeper = copy->transform().GetChild(1).gameObject();
  EXPECT_EQ(copiedLead.name(), "Lead");
  EXPECT_EQ(copiedSleeper.name(), "Sleeper");
  EXPECT_TRUE(Near(copiedLead.transform().localPosition(), {1, 0, 0}));

  // Taken from the copy, so the address comparisons below show that references were moved and do
  // not still lead to the original.
  Pen& pen = ComponentOf<Pen>(*copy);
  Sheepdog& dog = ComponentOf<Sheepdog>(copiedLead);
  EXPECT_EQ(pen.capacity, 9);
  EXPECT_FLOAT_EQ(dog.speed, 2.5f);
  EXPECT_EQ(dog.call, "steady");
  EXPECT_EQ(dog.mood, Mood::Panicked);
  ASSERT_EQ(dog.route.size(), 2u);
  // The second entry is read to show that the list is copied beyond its first record.
  EXPECT_EQ(dog.route[1].label, "river");
  EXPECT_FLOAT_EQ(dog.route[1].wait, 0.5f);

  EXPECT_EQ(dog.pen.get(), &pen);
  EXPECT_EQ(pen.keeper.get(), &dog);
  EXPECT_EQ(dog.lookAt.get(), &copy->transform());
  // What lies outside the herd is shared, not copied.
  EXPECT_EQ(dog.flock.get(), &barn);
  EXPECT_EQ(ComponentOf<Sheepdog>(copiedSleeper).pen.get(), &ComponentOf<Pen>(barn));
  // The asset is shared: both dogs hold the same Palette object.
  EXPECT_EQ(dog.palette.get(), ComponentOf<Sheepdog>(lead).palette.get());

  // The original is untouched.
  EXPECT_EQ(ComponentOf<Sheepdog>(lead).pen.get(), &ComponentOf<Pen>(herd));
  // The "(Clone)" suffix belongs to the copy alone.
  EXPECT_EQ(herd.name(), "Herd");
  EXPECT_EQ(herd.transform().childCount(), 2u);
}

TEST_F(InstantiateObject, KeepsInactiveChildrenAsleepAndDisabledBehavioursDisabled) {
  GameObject* copy = Instantiate(herd);
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  GameObject& copiedSleeper = copy->transform().GetChild(1).gameObject();
  EXPECT_FALSE(copiedSleeper.activeSelf());
  EXPECT_FALSE(ComponentOf<Sheepdog>(copiedSleeper).enabled());
  EXPECT_EQ(ComponentOf<Sheepdog>(copiedSleeper).barks, 7);
  // Sleeper is missing because it is inactive. The root already logs under its new name, so it is
  // renamed before its Awake.
  EXPECT_EQ(calls,
            (CallLog{"Herd(Clone).Awake", "Herd(Clone).OnEnable", "Lead.Awake", "Lead.OnEnable"}));
  // Both children are counted, the inactive one too, and the keeper is set although the dog comes
  // after the pen.
  EXPECT_EQ(ComponentOf<Pen>(*copy).seenInAwake, "keeper:Lead children:2");
  EXPECT_EQ(ComponentOf<Sheepdog>(copy->transform().GetChild(0).gameObject()).seenInAwake,
            "pen:Herd(Clone) flock:Barn lookAt:Herd(Clone)");
}

TEST_F(InstantiateObject, ACopyWithoutAParentKeepsTheWorldPose) {
  GameObject* copy = Instantiate(herd);
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_TRUE(Near(copy->transform().position(), herd.transform().position()));
  // Herd's world position, worked out in the constructor; its local one would have put the copy at
  // (0, 0, 2).
  EXPECT_TRUE(Near(copy->transform().position(), {12, 0, 0}));
  EXPECT_TRUE(SameRotation(copy->transform().rotation(), Euler(0, 120, 0)));
  // Lead keeps its local pose under a root with the same world pose, so it ends up where the
  // original stands.
  EXPECT_TRUE(Near(copy->transform().GetChild(0).position(), lead.transform().position()));
}

TEST_F(InstantiateObject, ACopyUnderAParentKeepsTheLocalPose) {
  GameObject& pasture = world.CreateGameObject("Pasture");
  // Pasture is moved but not turned, so the local (0, 0, 2) becomes (0, 5, 2) in the world.
  pasture.transform().set_position({0, 5, 0});
  GameObject* copy = Instantiate(herd, &pasture.transform());
  ASSERT_NE(copy, nullptr) << LoggedErrors();
  EXPECT_EQ(copy->transform().parent(), &pasture.transform());
  EXPECT_TRUE(Near(copy->transform().localPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(copy->transform().position(), {0, 5, 2}));
}

}  // namespace
}  // namespace engine::test

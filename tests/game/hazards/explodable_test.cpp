// Explosive objects: blasts that chain, throw bodies, kill hostile units only, and a thrown
// barrel that goes off on a hostile unit once the hand has taken it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/hazards/explodable.h"
#include "game/units/path_controller.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Marks the effect object, so its copies can be counted.
class BlastMarker final : public engine::Behaviour {
  FG_REFLECTED(BlastMarker, engine::Behaviour)
};
FG_DEFINE_TYPE(BlastMarker) {}

// Names every object its own object touched, into a list that outlives it.
class ContactProbe final : public engine::Behaviour {
  FG_REFLECTED(ContactProbe, engine::Behaviour)

 public:
  void OnCollisionEnter(const engine::Collision& collision) override {
    const engine::GameObject* other = collision.gameObject();
    // The name is stored as a string of its own, so it can still be read after the touched object
    // has been destroyed.
    if (other != nullptr && touched != nullptr) touched->push_back(other->name());
  }
  // Borrowed, not owned: whoever sets it must keep the list alive for as long as the world is
  // stepped. While it is null, contacts are ignored.
  std::vector<std::string>* touched = nullptr;
};
FG_DEFINE_TYPE(ContactProbe) {}

class ExplodableTest : public LevelTest {
 protected:
  ExplodableTest() {
    path->offsetPath = 0;
    // The single path point, z = -20, is also where the drop test stands its unit, far from the
    // barrels and crates that the other tests put near the origin.
    MakePath({{0, 0, -20}});
  }

  // A barrel standing still (kinematic), its hidden effect a child of it.
  Explodable& Barrel(const std::string& name, const Vector3& place) {
    // Lives until the function returns, so the barrel, its effect and the settings of its
    // components are made within one batch.
    engine::World::Batch batch(world);
    engine::GameObject& barrel = Box(name, place, {0.8f, 0.8f, 0.8f}, true);
    barrel.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    engine::GameObject& effect = world.CreateGameObject(name + " Blast", &barrel.transform());
    effect.AddComponent<BlastMarker>();
    auto& explodable = barrel.AddComponent<Explodable>();
    // The effect is an object of the scene and not a template; a blast shows a copy of it, which
    // is why the copy can outlive the barrel and its children.
    explodable.explosionEffect = &effect;
    // Player is in the mask as well, so a player unit that survives a blast was spared by the
    // explosion's own choice and not by its layer.
    explodable.explosionLayer.value = MaskOf("Player") | MaskOf("Enemy") | MaskOf("Default");
    return explodable;
  }

  // A weightless box floating at `place`, so that only a blast moves it.
  engine::Rigidbody& Crate(const Vector3& place, bool kinematic) {
    engine::World::Batch batch(world);
    engine::GameObject& crate = Box("Crate", place, {0.5f, 0.5f, 0.5f}, true);
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.set_useGravity(false);
    body.set_isKinematic(kinematic);
    return body;
  }

  // Where the active copies of the effects are, along x; the originals stay hidden.
  std::vector<Vector3> BlastsShown() const {
    std::vector<Vector3> places;
    for (const BlastMarker* blast : world.FindObjectsOfType<BlastMarker>())
      places.push_back(blast->transform().position());
    // Sorted so that comparing with an expected list does not depend on the order in which the
    // world lists its objects.
    std::sort(places.begin(), places.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    return places;
  }
};

// The barrels stand at x = 0, 2 and 6. The blast has to bridge the gap of 2 between the first two,
// but not the gap of 4 that separates the last.
TEST_F(ExplodableTest, BarrelsInRangeExplodeInAChainEachOnce) {
  Explodable& first = Barrel("First", {0, 0.4f, 0});
  Explodable& second = Barrel("Second", {2, 0.4f, 0});
  Explodable& apart = Barrel("Apart", {6, 0.4f, 0});
  const engine::Ref<Explodable> firstRef(&first);
  const engine::Ref<Explodable> secondRef(&second);
  Step();
  EXPECT_TRUE(BlastsShown().empty()) << "effects are hidden at start";

  first.WhenDestroy(DieType::Traps);
  // A second call on a barrel that has already gone off must do nothing. The neighbour's blast
  // reaches back to the first barrel too, so a barrel that could go off twice would show up below
  // as extra copies.
  first.WhenDestroy(DieType::LaserOrExplosion);
  // The barrels still exist here: they count as destroyed within the call, but are removed only by
  // the next step, so the references stay usable up to that point.
  EXPECT_TRUE(first.IsDestroy());
  EXPECT_TRUE(second.IsDestroy()) << "set off by the first blast";
  EXPECT_FALSE(apart.IsDestroy()) << "out of range of both";
  EXPECT_EQ(BlastsShown(), (std::vector<Vector3>{{0, 0.4f, 0}, {2, 0.4f, 0}}));

  Step();
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(BlastsShown().size(), 2u) << "the copies outlive their barrels";
  StepSeconds(2);
  EXPECT_TRUE(BlastsShown().empty()) << "each copy goes 2 seconds after its blast";
}

TEST_F(ExplodableTest, BlastMakesBodiesDynamicAndThrowsThemAway) {
  Explodable& barrel = Barrel("Barrel", {0, 0.4f, 0});
  barrel.explosionForce = 50;
  engine::Rigidbody& held = Crate({2, 1, 0}, true);
  engine::Rigidbody& loose = Crate({0, 1, -1.5f}, false);
  // At distance 5 it is out of reach, while the other two crates, 2 and 1.5 away on different
  // axes, are in reach. Starting kinematic, it would show any touch of the blast by turning
  // dynamic.
  engine::Rigidbody& far = Crate({0, 1, 5}, true);
  Step();

  barrel.WhenDestroy(DieType::LaserOrExplosion);
  // Read without a step in between: bodies become dynamic within the call itself, while the throw
  // shows as velocity only after physics has run.
  EXPECT_FALSE(held.isKinematic());
  EXPECT_FALSE(loose.isKinematic());
  EXPECT_TRUE(far.isKinematic());
  Step(3);
  EXPECT_GT(held.velocity().x, 0);
  EXPECT_LT(loose.velocity().z, 0);
  // An exact comparison is fine here, because a kinematic body that nothing moves keeps the very
  // position it was given.
  EXPECT_EQ(far.transform().position(), Vector3(0, 1, 5));
}

// Both units stand 1.5 from the barrel on opposite sides, so distance cannot explain why one dies
// and the other does not.
TEST_F(ExplodableTest, BlastKillsHostileUnitsAndSparesPlayerUnits) {
  Explodable& barrel = Barrel("Barrel", {0, 0.4f, 0});
  Unit& hostile = MakeUnit(false, {1.5f, 0, 0});
  Unit& player = MakeUnit(true, {-1.5f, 0, 0});
  Step();

  barrel.WhenDestroy(DieType::LaserOrExplosion);
  EXPECT_TRUE(hostile.IsDestroy());
  EXPECT_EQ(hostile.render->sharedMaterial(), hostile.burntMaterial);
  EXPECT_FALSE(player.IsDestroy());
  StepSeconds(1);
  EXPECT_TRUE(player.isActiveAndEnabled()) << "it keeps walking";
}

// One way of dropping a barrel: whether the hand has taken it, whose unit lies below, and whether
// it should go off.
struct DropCase {
  std::string name;
  bool taken;
  bool ontoPlayer;
  bool explodes;
};

class ExplodableDropTest : public ExplodableTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ExplodableDropTest, DroppedBarrelGoesOffOnlyOnAHostileUnitOnceTaken) {
  const DropCase& drop = GetParam();
  Unit& unit = MakeUnit(drop.ontoPlayer, {0, 0, -20});
  Explodable& barrel = Barrel("Barrel", {0, 2, -20});
  // The plain reference dangles once the barrel has exploded, so after the fall only this Ref may
  // be asked.
  const engine::Ref<Explodable> dropped(&barrel);
  std::vector<std::string> touched;
  barrel.gameObject().AddComponent<ContactProbe>().touched = &touched;
  // Set before the first step on purpose: starting must clear it, so a barrel placed in a level is
  // not armed by a leftover value.
  barrel.SetCanExplodeByUnit(true);
  Step();
  EXPECT_FALSE(barrel.CanExplodeByUnit()) << "not taken when the level starts";

  barrel.SetCanExplodeByUnit(drop.taken);
  // Kinematic until now, the barrel has been hanging 2 units above the unit; this lets it fall.
  barrel.GetComponent<engine::Rigidbody>()->set_isKinematic(false);
  StepSeconds(1.5);

  // A barrel that stays whole must have met the unit all the same.
  if (!drop.explodes) {
    EXPECT_NE(std::find(touched.begin(), touched.end(), unit.name()), touched.end())
        << "the barrel landed on the unit";
  }
  EXPECT_EQ(!dropped, drop.explodes);
  EXPECT_EQ(BlastsShown().size(), drop.explodes ? 1u : 0u);
  EXPECT_EQ(unit.IsDestroy(), drop.explodes);
}

// The middle case explodes, and each of the others differs from it in one input: the barrel was
// not taken, or the unit is the player's.
INSTANTIATE_TEST_SUITE_P(Drops, ExplodableDropTest,
                         ::testing::Values(DropCase{"NotTakenOntoHostile", false, false, false},
                                           DropCase{"TakenOntoHostile", true, false, true},
                                           DropCase{"TakenOntoPlayer", true, true, false}),
                         CaseName{});

}  // namespace
}  // namespace flockguard::test

// Objects that react to their destruction: once, with an animation, and with their event only
// when a laser or a blast did it.
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/ref.h"
#include "game/hazards/explosion.h"
#include "game/units/destroyable_event.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// The animator starts in "Whole" and can leave it only through the "Destroy" trigger, so reaching
// "Broken" proves that the trigger was set.
constexpr const char* kController = R"({"$type": "AnimatorController",
  "parameters": [{"name": "Destroy", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Whole",
    "states": [{"name": "Whole"}, {"name": "Broken"}],
    "transitions": [{"from": "Whole", "to": "Broken", "conditions": [{"parameter": "Destroy"}]}]}]})";

class DestroyableEventTest : public LevelTest {
 protected:
  DestroyableEventTest() {
    // The file has to be written before Load() below reads it.
    Write("anim/wall.json", kController);
    // The batch stays open to the end of the constructor, so it spans the wall, its controller and
    // the wiring of the component.
    engine::World::Batch batch(world);
    engine::GameObject& wall = Box("Wall", {0, 1, 0}, {1, 2, 0.2f}, true);
    animator = &wall.AddComponent<engine::Animator>();
    animator->controller = assets.Load<engine::AnimatorController>("anim/wall.json");
    reacting = &wall.AddComponent<DestroyableEvent>();
    reacting->anim = animator;
    reacting->destroyableEvent.AddListener([this](const engine::Argument&) { ++raised; });
  }

  // Reads the state of layer 0, the only layer the controller has.
  bool Broken() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("Broken"); }

  engine::Animator* animator = nullptr;
  DestroyableEvent* reacting = nullptr;
  // Counts how often the event ran, so a second reaction would show as 2.
  int raised = 0;
};

struct DeathCase {
  std::string name;
  DieType type;
  // The expected number of event calls, not whether there was one.
  int raised;
};

class DestroyableEventDeathTest : public DestroyableEventTest,
                                  public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DestroyableEventDeathTest, ReactsOnceAndRaisesItsEventOnlyForLaserOrExplosion) {
  const DeathCase& death = GetParam();
  // The component is removed during the test, after which the raw pointer `reacting` dangles. The
  // handle can still be asked whether it is there.
  const engine::Ref<DestroyableEvent> handle(reacting);
  Step();
  ASSERT_FALSE(Broken());

  reacting->WhenDestroy(death.type);
  // The second hit is always of the kind that raises the event. In the EnemyUnit row, for example,
  // the count must stay 0, which shows that the first hit alone decides.
  reacting->WhenDestroy(DieType::LaserOrExplosion);  // hit again before it is gone
  EXPECT_EQ(raised, death.raised);
  EXPECT_FALSE(reacting->IsDestroy()) << "never marked destroyed";
  // The animator changes state and the component goes away in this step, so `reacting` must not be
  // used below it.
  Step();
  EXPECT_TRUE(Broken());
  EXPECT_FALSE(handle) << "the component is removed";
  EXPECT_NE(world.Find("Wall"), nullptr) << "its object stays";
}

// Only the first row expects the event; the other three still break the wall and remove the
// component.
INSTANTIATE_TEST_SUITE_P(Deaths, DestroyableEventDeathTest,
                         ::testing::Values(DeathCase{"LaserOrExplosion", DieType::LaserOrExplosion,
                                                     1},
                                           DeathCase{"EnemyUnit", DieType::EnemyUnit, 0},
                                           DeathCase{"Traps", DieType::Traps, 0},
                                           DeathCase{"Destroy", DieType::Destroy, 0}),
                         CaseName{});

TEST_F(DestroyableEventTest, ABlastInRangeRaisesTheEvent) {
  Step();
  engine::GameObject& barrel = world.CreateGameObject("Barrel");
  // The barrel stands 1.5 units to the side of the wall's position, at the same height.
  barrel.transform().set_position({1.5f, 1, 0});
  // The cast gives the null argument a definite pointer type, which a bare nullptr does not have.
  Explosion{3, 10, {MaskOf("Default")}}.Detonate(barrel,
                                                 static_cast<const engine::GameObject*>(nullptr));
  // Checked without another step: the blast reaches the wall and raises the event within the call.
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace flockguard::test

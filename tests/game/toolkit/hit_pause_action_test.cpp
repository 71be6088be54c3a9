// The hit pause stands time still for a few frames and gives back the time it found.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/actions/hit_pause_action.h"
#include "game/triggers/start_mono_trigger.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {
namespace {

struct PauseCase {
  const char* what;
  float found;  // the time scale when the pause begins: a popup's freeze, slow motion, ...
  int frames;   // the action's `_framesToPause`
  // Runs before the frame of that number (1 is the first after the fire).
  int actAtFrame = 0;
  std::function<void(HitPauseAction&)> act;
  int standingFrames;  // frames in which game time did not move
  float after;         // the time scale once the pause is over
};

class HitPauseTest : public engine::test::WorldTest,
                     public ::testing::WithParamInterface<PauseCase> {
 protected:
  engine::GameObject& holder = world.CreateGameObject("Barrel Blast");
  HitPauseAction& pause = holder.AddComponent<HitPauseAction>();
};

TEST_P(HitPauseTest, StandsStillThenGivesBackTheScaleItFound) {
  const PauseCase& c = GetParam();
  Step();
  engine::Time::set_timeScale(c.found);
  pause.framesToPause = c.frames;
  pause.Fire();
  int standing = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    if (frame == c.actAtFrame) c.act(pause);
    const double before = world.clock().time;
    Step();
    // Under a frozen popup every frame stands; count only what the pause did.
    if (world.clock().time == before && c.found != 0) ++standing;
  }
  EXPECT_EQ(standing, c.standingFrames);
  EXPECT_EQ(engine::Time::timeScale(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HitPauseTest,
    ::testing::Values(PauseCase{"InPlay", 1, 5, 0, {}, 5, 1},
                      PauseCase{"UnderAFrozenPopupKeepsItFrozen", 0, 5, 0, {}, 0, 0},
                      PauseCase{"InSlowMotionKeepsTheSlowMotion", 0.1f, 5, 0, {}, 5, 0.1f},
                      PauseCase{"FiredAgainStartsOverAndKeepsTheFirstScale", 0.5f, 5, 3,
                                [](HitPauseAction& p) { p.Fire(); }, 2 + 5, 0.5f},
                      PauseCase{"AnotherFiredMeanwhileTakesItOver", 0.5f, 5, 3,
                                [](HitPauseAction&) {
                                  engine::World::Current()
                                      .CreateGameObject("Second Blast")
                                      .AddComponent<HitPauseAction>()
                                      .Fire();
                                },
                                2 + 5, 0.5f},
                      PauseCase{"APopupFreezingMeanwhileStaysFrozen", 1, 5, 3,
                                [](HitPauseAction&) { engine::Time::set_timeScale(0); }, 30, 0},
                      PauseCase{"ASlowMotionBegunMeanwhileStands", 1, 5, 3,
                                [](HitPauseAction&) { engine::Time::set_timeScale(0.25f); }, 2,
                                0.25f},
                      PauseCase{"EndsAtOnceWhenItsObjectGoes", 1, 5, 3,
                                [](HitPauseAction& p) {
                                  engine::World::Current().DestroyImmediate(&p.gameObject());
                                },
                                2, 1},
                      PauseCase{"OfNoFramesDoesNothing", 1, 0, 0, {}, 0, 1}),
    [](const ::testing::TestParamInfo<PauseCase>& pause) { return pause.param.what; });

// A trigger fires the pause inside a frame, before the action's own Update: as long a pause.
TEST(HitPauseFromATrigger, StandsAsManyFramesWhenFiredAtStart) {
  engine::World world;
  engine::GameObject& blast = world.CreateGameObject("Blast");
  auto& pause = blast.AddComponent<HitPauseAction>();
  blast.AddComponent<StartMonoTrigger>().action = &pause;
  int standing = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const double before = world.clock().time;
    world.Step(1.0 / 60);
    if (world.clock().time == before) ++standing;
  }
  EXPECT_EQ(standing, 5);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace flockguard::test

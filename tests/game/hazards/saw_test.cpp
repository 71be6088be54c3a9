// Saws: they spin and kill while big enough; shrunk by the scale gun they stop and spare.
#include "game/hazards/saw.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/units/scalable.h"
#include "tests/support/game/hit_recorder.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// The blade and the victim meant to die share this centre, so they overlap from the first frame.
constexpr Vector3 kSawPlace{0, 1, 3};

class SawTest : public LevelTest {
 protected:
  SawTest() {
    engine::World::Batch batch(world);
    engine::GameObject& object = Box("Saw", kSawPlace, {1, 1, 1});
    growth = &object.AddComponent<Scalable>();
    saw = &object.AddComponent<Saw>();
    saw->scaleForTurnOff = {0.8f, 0.8f, 0.8f};
  }

  // A destroyable held still inside or beside the blade.
  HitRecorder& Victim(const Vector3& place) {
    engine::World::Batch batch(world);
    engine::GameObject& object = Box("Victim", place, {0.4f, 0.4f, 0.4f}, true);
    auto& body = object.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the victim is neither pushed out of the blade nor dropped
    // away from it, so contact lasts as long as a test keeps stepping.
    body.set_isKinematic(true);
    body.set_useGravity(false);
    return object.AddComponent<HitRecorder>();
  }

  float SpinDegrees() const { return saw->transform().localEulerAngles().z; }

  Scalable* growth = nullptr;
  Saw* saw = nullptr;
};

TEST_F(SawTest, SpinsByItsSpeedEveryFrameAndKillsWhatTouchesItOnce) {
  // Four frames at 7 degrees each make 28. One victim sits at the saw's centre; the other is 3
  // units away along x, clear of the blade.
  saw->rotateSpeed = 7;
  HitRecorder& inside = Victim(kSawPlace);
  HitRecorder& beside = Victim(kSawPlace + Vector3(3, 0, 0));
  Step(4);
  EXPECT_NEAR(SpinDegrees(), 28, 1e-3f) << "per frame, about its own z axis";
  EXPECT_EQ(inside.hits, std::vector<DieType>{DieType::Traps}) << "a destroyed victim is left be";
  EXPECT_TRUE(beside.hits.empty());
}

TEST_F(SawTest, ShrunkBelowItsLimitItStopsAndSparesAndGrownItRestarts) {
  Step();
  growth->ChangeScale(-0.6f);  // snaps to the minimum, below the saw's limit
  // Read straight after the shrink with no frame between, so the saw may not turn even once more
  // in the ten frames that follow.
  const float stoppedAt = SpinDegrees();
  // Placed only after the shrink, because a saw at full size would kill it on the next frame.
  HitRecorder& victim = Victim(kSawPlace);
  Step(10);
  EXPECT_FALSE(saw->logicEnabled);
  EXPECT_FLOAT_EQ(SpinDegrees(), stoppedAt);
  EXPECT_TRUE(victim.hits.empty()) << "a stopped saw does not kill";

  growth->ChangeScale(0.2f);  // grown, yet still under the limit
  Step(2);
  EXPECT_FALSE(saw->logicEnabled);
  EXPECT_TRUE(victim.hits.empty());

  // The victim has been at the centre since the stop, so the kill may not depend on it being
  // placed anew. Two frames then add 20 degrees, 10 a frame at the speed this test leaves unset.
  growth->ChangeScale(1);
  Step(2);
  EXPECT_TRUE(saw->logicEnabled);
  EXPECT_NEAR(SpinDegrees(), stoppedAt + 20, 1e-3f);
  EXPECT_EQ(victim.hits, std::vector<DieType>{DieType::Traps});
}

}  // namespace
}  // namespace flockguard::test

/*
 * Checks the legacy player, which starts, fades and queues clips by name. Each test starts clips
 * on the shared object, advances the world with Step and reads back height, weights or playing
 * state. The expected numbers rest on a step of 1/60 second, so a half-second clip lasts 30
 * frames.
 */
#include "engine/anim/animation.h"
#include "anim_fixture.h"

namespace engine::test {
namespace {

// Three clips: a looping idle at height 0, a half-second wave rising to 1 and a bow at height -1.
class LegacyAnimation : public AnimTest {
 protected:
  LegacyAnimation() {
    player.clips = {RisingClip("Idle", 1, true, 0), RisingClip("Wave", 0.5f, false, 1),
                    FlatClip("Bow", -1)};
    // Keeps the player silent until a test starts a clip, so that frame counts begin at that call.
    player.playAutomatically = false;
  }
  static std::shared_ptr<AnimationClip> FlatClip(std::string name, float height) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = 0.5f;
    clip->curves = {{"", "localPosition.y", AnimationCurve::Linear(0, height, 0.5f, height)}};
    return clip;
  }
  float Height() const { return object.transform().localPosition().y; }
  Animation& player = object.AddComponent<Animation>();
};

TEST_F(LegacyAnimation, PlayByNameRunsTheClipUntilItsEnd) {
  EXPECT_TRUE(player.Play("Wave"));
  EXPECT_TRUE(player.isPlaying());
  Step(15);
  EXPECT_NEAR(Height(), 0.5f, 1e-3f);
  // 31 frames in all, one past the 30 that Wave lasts.
  Step(16);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(Height(), 1);  // the last values stay
  EXPECT_FALSE(player.Play("Dance"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Play names no clip 'Dance'"), 1);
}

TEST_F(LegacyAnimation, PlayAutomaticallyStartsTheDefaultClip) {
  // This player keeps the default playAutomatically, unlike the fixture's, and nothing calls Play
  // on it.
  auto& other = world.CreateGameObject("Other").AddComponent<Animation>();
  other.clip = RisingClip("Idle", 1, true, 0);
  Step();
  EXPECT_TRUE(other.IsPlaying("Idle"));
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(LegacyAnimation, CrossFadeBlendsOverItsLength) {
  player.Play("Bow");
  Step();
  player.CrossFade("Wave", 0.2f);
  Step(6);
  EXPECT_NEAR(player.Weight("Wave"), 0.5f, 1e-3f);
  EXPECT_NEAR(player.Weight("Bow"), 0.5f, 1e-3f);
  // Bow holds -1; Wave has risen for 6 frames.
  EXPECT_NEAR(Height(), 0.5f * -1 + 0.5f * (6.0f / 30), 1e-3f);
  // 13 frames pass the 12 of the fade. Bow is only 14 frames into its 30, so the fade stops it,
  // not its end.
  Step(7);
  EXPECT_FALSE(player.IsPlaying("Bow"));
  EXPECT_TRUE(player.IsPlaying("Wave"));
}

TEST_F(LegacyAnimation, CrossFadeQueuedWaitsForTheOthersToComplete) {
  player.Play("Wave");
  player.CrossFadeQueued("Bow", 0.1f);
  // Wave needs 30 frames: at 20 Bow still waits, at 35 it has taken over.
  Step(20);
  EXPECT_FALSE(player.IsPlaying("Bow"));
  Step(15);
  EXPECT_TRUE(player.IsPlaying("Bow"));
  EXPECT_FALSE(player.IsPlaying("Wave"));
  Step(10);
  EXPECT_NEAR(Height(), -1, 1e-3f);
}

TEST_F(LegacyAnimation, CrossFadeQueuedPlayNowStartsAtOnce) {
  player.Play("Idle");
  player.CrossFadeQueued("Wave", 0.1f, QueueMode::PlayNow);
  Step();
  EXPECT_TRUE(player.IsPlaying("Wave"));
  EXPECT_GT(player.Weight("Wave"), 0);
}

TEST_F(LegacyAnimation, QueueBehindALoopingClipWaitsUntilItIsStopped) {
  player.Play("Idle");
  player.CrossFadeQueued("Bow", 0);
  // One and a half loops of Idle, which never completes by itself.
  Step(90);
  EXPECT_FALSE(player.IsPlaying("Bow"));
  player.Stop("Idle");
  Step(2);
  EXPECT_TRUE(player.IsPlaying("Bow"));
}

}  // namespace
}  // namespace engine::test

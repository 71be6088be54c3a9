/*
 * Tests how the sound system chooses clips and how long the sound objects it makes live. Each test
 * builds a system from a small JSON table, asks for sounds by name, directly or through
 * SoundPlayer, and inspects the objects in the world. The frame counts rest on a clip of half a
 * second, which is 30 frames, and on a one-shot's object staying for a further tenth of a second
 * of game time.
 */
#include "game/audio/sound_system.h"

#include <map>

#include "engine/core/time.h"
#include "game/audio/sound_player.h"
#include "tests/support/game/sound_fixture.h"

namespace flockguard::test {
namespace {

TEST_F(SoundTest, EachRequestPicksAnEntryThenAClipAtRandom) {
  // The entry is drawn first and the clip second, so a gets 1/2 and b and c get 1/2 × 1/2 = 1/4
  // each. Drawing evenly over all clips would give 1/3 each and fail the checks below.
  MakeSystem("[" + Entry("Click", {"a"}, 0.25f) + ", " + Entry("Click", {"b", "c"}, 0.75f) + "]");
  world.random().InitState(1234);
  // Seeded like the world's generator and left alone until the end, when both must give the same
  // next number.
  engine::Random untouched(1234);
  constexpr int kRequests = 4000;
  std::map<std::string, int> plays;
  for (int i = 0; i < kRequests; ++i) {
    SoundPlayer::PlaySoundFx("Click");
    const auto sounds = SoundObjects();
    ASSERT_EQ(sounds.size(), 1u) << "request " << i;
    const std::string clip = ClipOf(*sounds[0]);
    // Each clip sounds at the volume of its own entry.
    EXPECT_FLOAT_EQ(sounds[0]->audioSource->volume(), clip == "a" ? 0.25f : 0.75f) << clip;
    EXPECT_TRUE(sounds[0]->audioSource->isPlaying());
    ++plays[clip];
    // Cleared at once, so the next request again finds exactly one object.
    engine::DestroyImmediate(&sounds[0]->gameObject());
  }
  EXPECT_EQ(plays["a"] + plays["b"] + plays["c"], kRequests);
  // The standard deviation of each share is under 0.01.
  EXPECT_NEAR(plays["a"] / double(kRequests), 0.5, 0.04);
  // For 4000 requests the deviation is at most sqrt(0.5 × 0.5 / 4000), about 0.008, so the
  // tolerance of 0.04 is some five deviations wide.
  EXPECT_NEAR(plays["b"] / double(kRequests), 0.25, 0.04);
  EXPECT_NEAR(plays["c"] / double(kRequests), 0.25, 0.04);
  // Sounds never draw from the world's stream, so what a level spawns does not depend on them.
  EXPECT_EQ(world.random().NextUInt(), untouched.NextUInt());
}

TEST_F(SoundTest, UnknownNamesAndEntriesWithoutClipsPlayNothing) {
  // Empty has no clip list to choose from, while Gap has one slot that holds no clip; both must
  // end in silence.
  SoundSystem& system = MakeSystem("[" + Entry("Empty", {}) + ", " + Entry("Gap", {"null"}) + "]");
  ASSERT_TRUE(system.isInit());
  for (const char* name : {"Nope", "Empty", "Gap"}) {
    SCOPED_TRACE(name);
    system.PlaySoundFx(name);
    system.PlayLoopFx(name);
    system.PlayNotRepeatSoundFx(name);
    system.PlayNotPlaying(name);
    EXPECT_TRUE(SoundObjects().empty());
  }
  // An unknown name gives null, but an entry without clips is still returned, so a caller has to
  // check for a missing clip as well as a missing entry.
  EXPECT_EQ(system.GetRandomSound("Nope"), nullptr);
  ASSERT_NE(system.GetRandomSound("Empty"), nullptr);
  EXPECT_EQ(system.GetRandomSound("Empty")->key, "Empty");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SoundTest, NotRepeatAlternatesTheTwoClipsAlsoAcrossARestart) {
  MakeSystem("[" + Entry("Coin", {"a", "b"}) + "]");
  SoundPlayer::PlayNotRepeatSoundFx("Coin");
  std::string last = TakeOnlySound();
  ASSERT_TRUE(last == "a" || last == "b") << last;
  // The last clip's name is kept in the store under the sound's own key. With two clips, leaving
  // out the last one leaves a single choice, which is why the calls must alternate.
  EXPECT_EQ(store->GetString("OldSoundName_Coin"), last);
  for (int i = 0; i < 6; ++i) {
    if (i == 3) ReopenStore();  // as a restart of the game would
    SoundPlayer::PlayNotRepeatSoundFx("Coin");
    const std::string played = TakeOnlySound();
    EXPECT_NE(played, last) << "call " << i;
    EXPECT_EQ(store->GetString("OldSoundName_Coin"), played);
    last = played;
  }
}

TEST_F(SoundTest, NotRepeatWithOneUsableClipPlaysItWithoutStoringIt) {
  // The null slot does not count as a choice. Barring the last clip here would leave nothing to
  // play, so a sole clip repeats and no name is stored.
  MakeSystem("[" + Entry("Solo", {"a", "null"}) + "]");
  for (int i = 0; i < 3; ++i) {
    SoundPlayer::PlayNotRepeatSoundFx("Solo");
    EXPECT_EQ(TakeOnlySound(), "a");
  }
  EXPECT_FALSE(store->HasKey("OldSoundName_Solo"));
}

TEST_F(SoundTest, ALoopRunsOncePerNameUntilStopped) {
  MakeSystem("[" + Entry("Engine", {"a"}, 0.5f) + "]");
  SoundPlayer::PlayLoopFX("Engine");
  SoundPlayer::PlayLoopFX("Engine");
  auto sounds = SoundObjects();
  ASSERT_EQ(sounds.size(), 1u);
  engine::AudioSource& source = *sounds[0]->audioSource;
  EXPECT_TRUE(source.loop());
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  Step(90);  // three times the clip's length: a loop is never destroyed by its clip
  ASSERT_EQ(SoundObjects().size(), 1u);
  EXPECT_TRUE(source.isPlaying());

  SoundPlayer::StopLoopFX("Engine");
  // The sound stops within the call; the object itself is gone only after the next frame.
  EXPECT_FALSE(source.isPlaying()) << "stops at once";
  Step();
  EXPECT_TRUE(SoundObjects().empty());
  SoundPlayer::StopLoopFX("Engine");  // nothing left to stop

  SoundPlayer::PlayLoopFX("Engine");
  ASSERT_EQ(SoundObjects().size(), 1u) << "the name is free again";

  // A loop destroyed by someone else (a scene change) does not hold its name for ever.
  engine::DestroyImmediate(&SoundObjects()[0]->gameObject());
  SoundPlayer::PlayLoopFX("Engine");
  EXPECT_EQ(SoundObjects().size(), 1u);
}

TEST_F(SoundTest, AOneShotIsDestroyedAClipLengthAndATenthOfGameTimeLater) {
  MakeSystem("[" + Entry("Click", {"a"}) + "]");
  // Separates the two clocks: playback runs on real time, while the object's removal is counted in
  // game time.
  engine::Time::set_timeScale(0);
  SoundPlayer::PlaySoundFx("Click");
  ASSERT_EQ(SoundObjects().size(), 1u);
  // A Ref turns false once its object is destroyed, so it can still be tested afterwards, where a
  // plain pointer could not.
  const engine::Ref<SoundFx> fx = SoundObjects()[0];
  Step(120);  // two seconds of real time, none of game time
  EXPECT_TRUE(fx) << "destruction waits while the time scale is 0";
  EXPECT_FALSE(fx->audioSource->isPlaying()) << "the device plays in real time";

  engine::Time::set_timeScale(1);
  // Removal is due at 0.5 + 0.1 = 0.6 s, exactly 36 frames. The checks fall at 35 and 37 to keep
  // clear of rounding on the boundary.
  Step(35);  // 0.583 s
  EXPECT_TRUE(fx);
  Step(2);  // 0.617 s
  EXPECT_FALSE(fx);
}

TEST_F(SoundTest, NotPlayingLeavesAClipThatStillSoundsAlone) {
  SoundSystem& system = MakeSystem("[" + Entry("Alarm", {"a"}) + "]");
  system.PlayNotPlaying("Alarm");
  ASSERT_EQ(SoundObjects().size(), 1u);
  const engine::Ref<SoundFx> first = SoundObjects()[0];
  // Ten frames are 0.167 s; a restart by the second call would put the clip's time back near zero.
  Step(10);
  system.PlayNotPlaying("Alarm");
  EXPECT_EQ(SoundObjects().size(), 1u) << "still sounding: not restarted";
  EXPECT_GT(first->audioSource->time(), 0.1f);

  // 32 frames in all, or 0.533 s, between the clip's end at 0.5 s and the removal at 0.6 s.
  Step(22);  // the clip has ended; its object lives on for a tenth of a second
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->audioSource->isPlaying());
  system.PlayNotPlaying("Alarm");
  EXPECT_EQ(SoundObjects().size(), 2u);

  // The first object is now 0.7 s old and the second only 0.167 s, so just the second is left to
  // hold the name.
  Step(10);  // the first object is gone now and is forgotten; the second still sounds
  EXPECT_FALSE(first);
  system.PlayNotPlaying("Alarm");
  EXPECT_EQ(SoundObjects().size(), 1u);
}

TEST_F(SoundTest, EndActionRunsWhenTheSoundHasStopped) {
  MakeSystem("[" + Entry("Win", {"a"}) + "]");
  int calls = 0;
  SoundPlayer::PlayCoroSoundFX("Win", [&] { ++calls; });
  ASSERT_EQ(SoundObjects().size(), 1u);
  // The callback is due after 30 frames: 29 is too early, 32 is past it, and the 60 that follow
  // show it does not run again.
  Step(29);
  EXPECT_EQ(calls, 0);
  Step(3);
  EXPECT_EQ(calls, 1);
  Step(60);
  EXPECT_EQ(calls, 1);

  SoundPlayer::PlayCoroSoundFX("Unknown", [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "an unknown name calls back at once";
  SoundPlayer::PlayCoroSoundFX("Win", nullptr);  // no callback is fine
  // The earlier Win object has been removed by now and the unknown name made none, so the one
  // counted belongs to the call without a callback.
  EXPECT_EQ(SoundObjects().size(), 1u);
}

TEST_F(SoundTest, WithEffectsOffNoSoundObjectIsMade) {
  store->SetInt("Sound_Enabled", 0);
  MakeSystem("[" + Entry("Click", {"a"}) + ", " + Entry("Coin", {"a", "b"}) + "]");
  SoundPlayer::PlaySoundFx("Click");
  SoundPlayer::PlayLoopFX("Click");
  SoundPlayer::PlayNotPlaying("Click");
  SoundPlayer::PlayNotRepeatSoundFx("Coin");
  int calls = 0;
  // A caller waiting for the end must not wait for a sound that never starts, so the callback runs
  // inside the call, and the later frame must not run it again.
  SoundPlayer::PlayCoroSoundFX("Click", [&] { ++calls; });
  EXPECT_EQ(calls, 1) << "called back at once";
  EXPECT_TRUE(SoundObjects().empty());
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, ALaterSystemTakesOverAndADestroyedOneIsIgnored) {
  SoundSystem& first = MakeSystem("[" + Entry("Click", {"a"}) + "]");
  // The copy starts up while the first system is alive and takes its place; destroying the first
  // afterwards must not clear the copy's registration.
  engine::Ref<SoundSystem> second =
      engine::Instantiate(first.gameObject())->GetComponent<SoundSystem>();
  engine::DestroyImmediate(&first.gameObject());
  SoundPlayer::PlaySoundFx("Click");
  EXPECT_EQ(SoundObjects().size(), 1u) << "the second system plays";

  engine::DestroyImmediate(&second->gameObject());
  SoundPlayer::PlaySoundFx("Click");
  SoundPlayer::PlayLoopFX("Click");
  SoundPlayer::PlayNotPlaying("Click");
  SoundPlayer::PlayNotRepeatSoundFx("Click");
  EXPECT_EQ(SoundPlayer::GetContainer("Click"), nullptr);
  int calls = 0;
  SoundPlayer::PlayCoroSoundFX("Click", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // This is the sound from before the second system was destroyed: it outlives its system, and the
  // calls made with no system added none.
  EXPECT_EQ(SoundObjects().size(), 1u);
}

}  // namespace
}  // namespace flockguard::test

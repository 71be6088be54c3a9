/*
 * Tests the static SoundPlayer calls, the two stored switches and the components that follow them.
 * A switch is written to the preference store as an integer; background music reacts to its switch
 * at once, while sound objects already playing wait for InvokeEvents. Playing by name needs a
 * sound system, which MakeSystem builds from a JSON table, and the results are read from the sound
 * objects found in the world.
 */
#include "game/audio/sound_player.h"

#include "game/audio/background_music.h"
#include "game/audio/play_sound_action.h"
#include "tests/support/game/sound_fixture.h"

namespace flockguard::test {
namespace {

TEST_F(SoundTest, BlankNamesAreIgnored) {
  // The table really has entries for the blank and the empty name, so silence shows that the names
  // are refused, not merely unknown.
  MakeSystem("[" + Entry(" ", {"a"}) + ", " + Entry("", {"a"}) + "]");
  for (const char* name : {"", " ", "\t\n "}) {
    SCOPED_TRACE(testing::PrintToString(name));
    SoundPlayer::PlaySoundFx(name);
    SoundPlayer::PlayLoopFX(name);
    SoundPlayer::StopLoopFX(name);
  }
  EXPECT_TRUE(SoundObjects().empty());
}

TEST_F(SoundTest, TheSwitchesAreStoredAsOneAndZero) {
  EXPECT_TRUE(SoundPlayer::SoundEnabled()) << "on when never stored";
  EXPECT_TRUE(SoundPlayer::MusicEnabled());
  SoundPlayer::SetSoundEnabled(false);
  SoundPlayer::SetMusicEnabled(false);
  EXPECT_EQ(store->GetInt("Sound_Enabled", -1), 0);
  EXPECT_EQ(store->GetInt("Music_Enabled", -1), 0);
  // Reading after a reopen shows that the switches reached the file.
  ReopenStore();
  EXPECT_FALSE(SoundPlayer::SoundEnabled());
  EXPECT_FALSE(SoundPlayer::MusicEnabled());
  // Written past the setter, which stores only 1 or 0, to show how any other number is read.
  store->SetInt("Sound_Enabled", 2);
  EXPECT_FALSE(SoundPlayer::SoundEnabled()) << "only 1 is on";
  SoundPlayer::SetSoundEnabled(true);
  EXPECT_EQ(store->GetInt("Sound_Enabled", -1), 1);
  EXPECT_TRUE(SoundPlayer::SoundEnabled());
}

class BackgroundMusicTest : public SoundTest {
 protected:
  engine::AudioSource& MakeMusic() {
    // The batch stays open until the function returns, so the clip, the loop flag and the music
    // component are all in place when it closes.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject("Music");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.set_clip(engine::AssetDatabase::Current().Load<engine::AudioClip>("sounds/a.wav"));
    source.set_loop(true);
    object.AddComponent<BackgroundMusic>();
    return source;
  }
};

TEST_F(BackgroundMusicTest, MusicSwitchMutesAndUnmutesTheMusic) {
  engine::AudioSource& source = MakeMusic();
  ASSERT_EQ(BackgroundMusic::Instance(), source.GetComponent<BackgroundMusic>());
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(source.mute());
  SoundPlayer::SetMusicEnabled(false);
  EXPECT_TRUE(source.mute());
  EXPECT_TRUE(source.isPlaying()) << "muted, not stopped";
  SoundPlayer::SetMusicEnabled(true);
  EXPECT_FALSE(source.mute());
}

TEST_F(BackgroundMusicTest, MusicMadeWhileSwitchedOffStartsMuted) {
  SoundPlayer::SetMusicEnabled(false);
  engine::AudioSource& source = MakeMusic();
  EXPECT_TRUE(source.mute());
  // Destroying the music must clear the instance; the switch below would otherwise reach a dead
  // object. The switch is still stored.
  engine::DestroyImmediate(&source.gameObject());
  EXPECT_EQ(BackgroundMusic::Instance(), nullptr);
  SoundPlayer::SetMusicEnabled(true);  // no music: nothing to unmute
  EXPECT_EQ(store->GetInt("Music_Enabled", -1), 1);
}

TEST_F(SoundTest, SoundObjectsFollowTheEffectsSwitchOnEveryUpdate) {
  MakeSystem("[" + Entry("Engine", {"a"}) + "]");
  // Other parts may already listen, so the test compares against this count instead of expecting
  // fixed numbers.
  const std::size_t subscribersBefore = SoundPlayer::UpdateSound().size();
  SoundPlayer::PlayLoopFX("Engine");
  ASSERT_EQ(SoundObjects().size(), 1u);
  engine::AudioSource& source = *SoundObjects()[0]->audioSource;
  EXPECT_FALSE(source.mute());
  EXPECT_EQ(SoundPlayer::UpdateSound().size(), subscribersBefore + 1);

  SoundPlayer::SetSoundEnabled(false);
  EXPECT_FALSE(source.mute()) << "a switch alone raises nothing";
  std::vector<std::string> order;
  const int music = SoundPlayer::UpdateMusic().Add([&] { order.push_back("music"); });
  // The sound object subscribed first, so its handler has muted the source by the time this one
  // looks. The recorded order also shows that music is raised before sound.
  const int sound = SoundPlayer::UpdateSound().Add(
      [&] { order.push_back(source.mute() ? "sound after mute" : "sound before mute"); });
  SoundPlayer::InvokeEvents();
  EXPECT_TRUE(source.mute());
  EXPECT_EQ(order, (std::vector<std::string>{"music", "sound after mute"}));
  // The event lists are static and the handlers capture locals by reference, so they must be
  // removed before the test ends.
  SoundPlayer::UpdateMusic().Remove(music);
  SoundPlayer::UpdateSound().Remove(sound);

  SoundPlayer::SetSoundEnabled(true);
  SoundPlayer::InvokeEvents();
  EXPECT_FALSE(source.mute());

  SoundPlayer::StopLoopFX("Engine");
  // Stopping silences the loop at once, but its object, and with it the subscription, goes only as
  // the next frame runs.
  Step();
  EXPECT_EQ(SoundPlayer::UpdateSound().size(), subscribersBefore) << "unsubscribed when destroyed";
}

TEST_F(SoundTest, ASoundObjectMadeWhileEffectsAreOffStartsMuted) {
  SoundPlayer::SetSoundEnabled(false);
  // Built straight from the template, since the play calls make no object while effects are off.
  // No event is raised here, so the object must read the switch by itself.
  auto source = engine::AssetDatabase::Current().Load<engine::Template>("templates/sound_fx.json");
  ASSERT_NE(source, nullptr);
  engine::GameObject* object = engine::Instantiate(*source);
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->GetComponent<engine::AudioSource>()->mute());
}

TEST_F(SoundTest, APlaySoundActionPlaysItsNameWhenFired) {
  MakeSystem("[" + Entry("Door", {"b"}) + "]");
  auto& action = world.CreateGameObject("Trigger").AddComponent<PlaySoundAction>();
  action.clipName = "Door";
  action.Fire();
  // Taking the sound also removes its object, so the blank name below can be checked against an
  // empty world.
  EXPECT_EQ(TakeOnlySound(), "b");
  action.clipName = " ";
  action.Fire();
  EXPECT_TRUE(SoundObjects().empty());
}

// A looping animation's event fires faster than the clip lasts.
TEST_F(SoundTest, APlaySoundActionNotWhilePlayingMakesOneSoundUntilTheClipEnds) {
  MakeSystem("[" + Entry("Hum", {"a"}) + "]");
  auto& action = world.CreateGameObject("Gun").AddComponent<PlaySoundAction>();
  action.clipName = "Hum";
  action.notWhilePlaying = true;
  action.Fire();
  action.Fire();
  EXPECT_EQ(SoundObjects().size(), 1u);
  // The half-second clip lasts 30 frames, so this runs 32, or 0.533 s: past the clip's end but
  // before its object is removed at 0.6 s.
  Step(static_cast<int>(kClipSeconds / kFrame) + 2);
  action.Fire();
  EXPECT_EQ(SoundObjects().size(), 2u) << "the first one has ended and waits to go";

  action.notWhilePlaying = false;
  // With the flag off, the second sound still playing does not hold back a third.
  action.Fire();
  EXPECT_EQ(SoundObjects().size(), 3u);
}

}  // namespace
}  // namespace flockguard::test

/*
 * Checks how audio sources start, stop, loop, pause and share the mixer, with no sound device
 * needed. The fixture writes a half-second clip to a scratch folder, and each source made from it
 * takes a voice in the silent mixer. Stepping the world moves the voices on, so lengths are
 * checked by counting frames: the whole clip lasts 30. Channel counts show whether a voice was
 * given back when its source ended, was disabled or was destroyed.
 */
#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/wav_bytes.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

// Sources over the silent mixer, their clips loaded by path from a scratch content folder.
class AudioTest : public WorldTest {
 protected:
  // 4000 frames at 8000 a second.
  AudioTest() {
    // Half a second: 30 frames at 60 a second.
    WriteFile("sounds/beep.wav", MakeWav({1, 8000, 16, 4000}));
  }

  void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const auto file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a test loads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Started between frames, a voice counts every frame from the next one on.
  AudioSource& MakeSource(bool loop, bool playOnAwake = true) {
    // Spans the whole setup, so the clip, loop and playOnAwake are set before the source wakes.
    // When the batch ends on return, a source with playOnAwake is already playing.
    World::Batch batch(world);
    GameObject& object = world.CreateGameObject("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.set_clip(assets.Load<AudioClip>("sounds/beep.wav"));
    source.set_loop(loop);
    source.playOnAwake = playOnAwake;
    return source;
  }

  // Frames stepped until the source stops, up to `limit`.
  int FramesPlaying(const AudioSource& source, int limit) {
    // The limit keeps a looping source from stepping forever; a result equal to it does not prove
    // that the source stopped.
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  // Declared before the database, whose initialiser asks it for the path.
  ScratchDir folder;
  AssetDatabase assets{folder.path()};
  AudioMixer mixer{world, AudioOutput::Silent};
};

TEST_F(AudioTest, ClipsLoadByPathWithTheirLength) {
  auto clip = assets.Load<AudioClip>("sounds/beep.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(assets.Load<AudioClip>("sounds/beep.wav"), clip);

  WriteFile("sounds/broken.ogg", {'n', 'o', 'p', 'e'});
  EXPECT_EQ(assets.Load<AudioClip>("sounds/broken.ogg"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sounds/broken.ogg: /: not an Ogg Vorbis stream"));
}

TEST_F(AudioTest, PlaysForTheClipsLengthThenStops) {
  AudioSource& source = MakeSource(false);
  EXPECT_TRUE(source.isPlaying()) << "playOnAwake starts it when enabled";
  EXPECT_EQ(mixer.channelsInUse(), 1);
  Time::set_timeScale(0.1f);  // a device plays in real time, whatever game time does
  // If the voice followed game time at a tenth of the speed, it would need 300 frames and run into
  // the limit of 100.
  EXPECT_EQ(FramesPlaying(source, 100), 30);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(mixer.channelsInUse(), 0);
}

TEST_F(AudioTest, LoopsGoRoundUntilStopped) {
  AudioSource& source = MakeSource(true);
  Step(45);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 1e-4f);  // 0.75 s played: once round and a half
  source.set_loop(false);
  // 45 frames are one round of 30 and half of the next, which leaves 15.
  EXPECT_EQ(FramesPlaying(source, 100), 15) << "ends at the end of the current round";
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePlace) {
  AudioSource& source = MakeSource(false, false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  Step(7);
  source.Pause();
  const float at = source.time();
  EXPECT_NEAR(at, 7.0f / 60.0f, 1e-4f);
  Step(50);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), at);
  source.UnPause();
  // 7 of the 30 frames were played before the pause, and the 50 paused ones do not count, so 23
  // remain.
  EXPECT_EQ(FramesPlaying(source, 100), 23);
}

TEST_F(AudioTest, DisablingOrRestartingStopsWhatPlayed) {
  AudioSource& source = MakeSource(false);
  Step(10);
  source.Play();  // from the start again, on one channel
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(mixer.channelsInUse(), 1);
  source.set_enabled(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer.channelsInUse(), 0);
  // Enabling again plays again because playOnAwake is set.
  source.set_enabled(true);
  EXPECT_TRUE(source.isPlaying());
  // The source is gone after this, so only the mixer may be asked.
  DestroyImmediate(&source.gameObject());
  EXPECT_EQ(mixer.channelsInUse(), 0);
}

TEST_F(AudioTest, EachSourceHasItsOwnChannel) {
  AudioSource& first = MakeSource(false);
  Step(10);
  AudioSource& second = MakeSource(false);
  EXPECT_EQ(mixer.channelsInUse(), 2);
  // The first source reaches 10 + 20 = 30 frames and ends, while the second is at 20.
  Step(20);
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  EXPECT_EQ(mixer.channelsInUse(), 1);
}

}  // namespace
}  // namespace engine::test

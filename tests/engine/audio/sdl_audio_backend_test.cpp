#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/reflect/read_context.h"
#include "tests/support/engine/wav_bytes.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

// A real SDL2_mixer device over SDL's dummy driver, which consumes sound in real time unheard.
TEST_F(WorldTest, TheDeviceBackendSoundsWhatTheMixerPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer mixer(world, AudioOutput::Device);
  if (mixer.backendName() != "sdl") GTEST_SKIP() << "no SDL audio device opens here";
  ReadContext context("beep.wav");
  std::shared_ptr<AudioClip> clip =
      AudioClip::FromBytes(MakeWav({1, 8000, 16, 8000}), AudioClip::Format::Wav, context);
  ASSERT_NE(clip, nullptr);
  auto& device = static_cast<SdlAudioBackend&>(mixer.backend());

  const AudioMixer::VoiceId voice = mixer.Play(clip, false, 0.5f);
  const int channel = mixer.ChannelOf(voice).value();
  EXPECT_TRUE(device.IsSounding(channel));
  mixer.Stop(voice);
  EXPECT_FALSE(device.IsSounding(channel));

  // The mixer's clock, not the device, ends a voice: the device channel is halted with it.
  const AudioMixer::VoiceId looping = mixer.Play(clip, true, 1.0f);
  Step(30);
  EXPECT_TRUE(device.IsSounding(*mixer.ChannelOf(looping)));
  mixer.SetLoop(looping, false);
  const int loopChannel = *mixer.ChannelOf(looping);
  Step(40);
  EXPECT_FALSE(mixer.IsPlaying(looping));
  EXPECT_FALSE(device.IsSounding(loopChannel));
}

TEST_F(WorldTest, UndecodableClipsAreLoggedNotPlayedOnTheDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer mixer(world, AudioOutput::Device);
  if (mixer.backendName() != "sdl") GTEST_SKIP() << "no SDL audio device opens here";
  // A header that claims samples SDL cannot read (8-bit float is no format).
  ReadContext context("odd.wav");
  auto clip = AudioClip::FromBytes(MakeWav({1, 8000, 8, 100, 3}), AudioClip::Format::Wav, context);
  ASSERT_NE(clip, nullptr);
  const AudioMixer::VoiceId voice = mixer.Play(clip, false, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "its clock runs like the silent one";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be decoded"));
}

}  // namespace
}  // namespace engine::test

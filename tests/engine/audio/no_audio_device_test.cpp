#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/reflect/read_context.h"
#include "tests/support/engine/wav_bytes.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

// A build without SDL2_mixer asked for the device plays silent, keeps its voice clocks, and
// says why there is no sound.
TEST_F(WorldTest, ABuildWithoutADevicePlaysSilentAndSaysSo) {
  AudioMixer mixer(world, AudioOutput::Device);
  EXPECT_EQ(mixer.backendName(), "silent");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "this build has no audio device"));
  ReadContext context("beep.wav");
  std::shared_ptr<AudioClip> clip =
      AudioClip::FromBytes(MakeWav({1, 8000, 16, 800}), AudioClip::Format::Wav, context);
  ASSERT_NE(clip, nullptr);
  const AudioMixer::VoiceId voice = mixer.Play(clip, false, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  Step(10);
  EXPECT_FALSE(mixer.IsPlaying(voice)) << "a tenth of a second's clip ends on the mixer's clock";
}

}  // namespace
}  // namespace engine::test

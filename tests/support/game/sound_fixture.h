#pragma once

#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/sound_fx.h"
#include "game/audio/sound_system.h"
#include "tests/support/engine/wav_bytes.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

// A content folder with half-second clips a, b and c and the sound object template, a store, and
// a world with a silent mixer, stepped at 60 frames a second.
class SoundTest : public SaveTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr float kClipSeconds = 0.5f;

  SoundTest() {
    for (const char* clip : {"a", "b", "c"}) {
      const auto bytes = engine::test::MakeWav({1, 8000, 16, 4000});
      Write(std::string("sounds/") + clip + ".wav", std::string(bytes.begin(), bytes.end()));
    }
    Write("templates/sound_fx.json", R"({"template": "Sound Fx", "objects": [
      {"id": "root", "name": "Sound Fx", "components": [
        {"type": "AudioSource", "fields": {"playOnAwake": false}},
        {"type": "SoundFx", "fields": {"AudioSource": {"$ref": "root"}}}]}]})");
  }

  // A SoundSystem made from a template whose library is a SoundConfig with `sounds` as its
  // "_sounds" (a JSON array of entries).
  SoundSystem& MakeSystem(const std::string& sounds) {
    Write("Resources/Configs/SoundConfig.json",
          R"({"$type": "SoundConfig", "_sounds": )" + sounds + "}");
    Write("templates/sound_system.json", R"({"template": "Sound System", "objects": [
      {"id": "root", "name": "Sound System", "components": [
        {"type": "SoundSystem", "fields": {
          "_fxTemplate": {"$asset": "templates/sound_fx.json"},
          "_library": {"$asset": "Resources/Configs/SoundConfig.json"}}}]}]})");
    auto source =
        engine::AssetDatabase::Current().Load<engine::Template>("templates/sound_system.json");
    EXPECT_NE(source, nullptr);
    engine::GameObject* object = engine::Instantiate(*source);
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<SoundSystem>();
  }

  static std::string Entry(const std::string& key, std::vector<std::string> clips,
                           float volume = 1) {
    std::string list;
    for (const std::string& clip : clips) {
      if (!list.empty()) list += ", ";
      list += clip == "null" ? "null" : R"({"$asset": "sounds/)" + clip + R"(.wav"})";
    }
    return R"({"Key": ")" + key + R"(", "Volume": )" + std::to_string(volume) + R"(, "Clips": [)" +
           list + "]}";
  }

  std::vector<SoundFx*> SoundObjects() const { return world.FindObjectsOfType<SoundFx>(); }

  // "a" for sounds/a.wav; empty when the object plays nothing.
  static std::string ClipOf(const SoundFx& fx) {
    if (!fx.audioSource || fx.audioSource->clip() == nullptr) return {};
    return std::filesystem::path(fx.audioSource->clip()->path()).stem().string();
  }

  // The one sound object there is, which the test then takes away.
  std::string TakeOnlySound() {
    const auto sounds = SoundObjects();
    EXPECT_EQ(sounds.size(), 1u);
    if (sounds.size() != 1) return {};
    std::string clip = ClipOf(*sounds[0]);
    engine::DestroyImmediate(&sounds[0]->gameObject());
    return clip;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      world.Step(kFrame);
  }

  engine::World world;
  engine::AudioMixer mixer{world, engine::AudioOutput::Silent};
};

}  // namespace flockguard::test

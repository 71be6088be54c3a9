/*
 * Lets a test check which clips a level plays: the constructor puts a sound system into the
 * current world, and NewSounds() reports the sound objects it has not met before. An asset
 * database and a world must be current first. Only objects alive at the call are found, so a sound
 * made and destroyed between two calls goes unreported.
 */
#include "tests/support/game/sound_recorder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/audio/sound_config.h"
#include "game/audio/sound_fx.h"
#include "game/audio/sound_system.h"

namespace flockguard::test {

SoundRecorder::SoundRecorder() {
  engine::AssetDatabase& assets = engine::AssetDatabase::Current();
  std::vector<std::string> problems;
  auto library = std::dynamic_pointer_cast<SoundConfig>(
      assets.Load("Resources/Configs/SoundConfig.json", SoundConfig::StaticType(), problems));
  auto fxTemplate = assets.Load<engine::Template>("templates/sound_fx.json");
  if (!library || !fxTemplate) throw std::runtime_error("the content's sound table does not load");

  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateGameObject("Recorded Sound System");
  // Kept inactive until the library and the template are set, so the system does not come alive
  // without them.
  object.SetActive(false);
  SoundSystem& system = object.AddComponent<SoundSystem>();
  system.SetLibrary(std::move(library));
  system.SetFxTemplate(std::move(fxTemplate));
  world.DontDestroyOnLoad(object);
  object.SetActive(true);
}

std::vector<std::string> SoundRecorder::NewSounds() {
  // A reference to a destroyed object tests false; dropping these keeps the list to living sounds.
  std::erase_if(heard_, [](const engine::Ref<SoundFx>& fx) { return !fx; });
  std::vector<std::string> made;
  for (SoundFx* fx : engine::World::Current().FindObjectsOfType<SoundFx>()) {
    if (std::find(heard_.begin(), heard_.end(), fx) != heard_.end()) continue;
    heard_.emplace_back(fx);
    const engine::AudioClip* clip = fx->audioSource ? fx->audioSource->clip().get() : nullptr;
    // A sound object without a clip still adds an entry, an empty string, so the result has one
    // entry for each new object.
    made.push_back(clip != nullptr ? std::filesystem::path(clip->path()).stem().string() : "");
  }
  return made;
}

}  // namespace flockguard::test

/*
 * Checks the shipped sound content against what is played. Names are gathered from the
 * PlaySoundAction entries in the template and scene JSON, joined with a fixed list of names, and
 * each is looked up in the shipped sound table, where it must have at least one clip that loads. A
 * second test instantiates the sound object's template and checks that its reference leads to its
 * own audio source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/sound_config.h"
#include "game/audio/sound_fx.h"

namespace flockguard::test {
namespace {

// Walks the whole JSON tree, adding to the caller's set. An action whose fields lack a clip name
// adds an empty name, which the table check then looks up like any other, so the omission is not
// passed over.
void CollectClipNames(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    if (node.value("type", "") == "PlaySoundAction" && node.contains("fields"))
      names.insert(node["fields"].value("_clipName", ""));
    // Goes on into the children even after a match, so actions nested at any depth are found.
    for (const auto& [key, value] : node.items())
      CollectClipNames(value, names);
  } else if (node.is_array()) {
    for (const nlohmann::json& value : node)
      CollectClipNames(value, names);
  }
}

// The sounds the shipped templates and scenes ask for through their sound actions.
std::set<std::string> ContentSoundNames() {
  // A set, because many actions may ask for the same sound. Malformed JSON or a missing folder
  // throws and so fails the test.
  std::set<std::string> names;
  for (const char* folder : {"templates", "scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(FG_CONTENT_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      CollectClipNames(nlohmann::json::parse(std::ifstream(entry.path())), names);
    }
  }
  return names;
}

// The game's own sound table and sound object, as shipped in content/.
class SoundContentTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::AssetDatabase assets{FG_CONTENT_DIR};
};

TEST_F(SoundContentTest, EverySoundTheProgramAndTheContentPlayHasClipsThatLoad) {
  std::vector<std::string> problems;
  // The cast gives null both when the load fails and when the file holds another type, so one
  // assertion covers both.
  auto config = std::dynamic_pointer_cast<SoundConfig>(
      assets.Load("Resources/Configs/SoundConfig.json", SoundConfig::StaticType(), problems));
  ASSERT_NE(config, nullptr);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // The registry finds it by class name, as its list of all configurations does.
  EXPECT_EQ(ObjectConfig<>::GetConfig<SoundConfig>(), config.get());
  // Keeps this configuration from reaching later tests through the shared cache; the local pointer
  // keeps the table alive for the loops below.
  ObjectConfig<>::ClearCache();
  std::set<std::string> names = {"Click", "Win",      "Lose",    "Upgrade_Successful",
                                 "Shot",  "EnemyHit", "EnemyDie"};
  for (const std::string& name : ContentSoundNames())
    names.insert(name);
  // Blast is not in the fixed list, so it can only come from the scan. A scan that found nothing
  // would otherwise pass unnoticed.
  EXPECT_TRUE(names.count("Blast")) << "the content's sound actions were not found";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    int clips = 0;
    // Several entries may share a key, so clips are counted over all of them: an entry without
    // clips is allowed if another of that name has one.
    for (const SoundContainer& entry : config->GetAllSound()) {
      if (entry.key != name) continue;
      for (const auto& clip : entry.clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.02f);
        ++clips;
      }
    }
    EXPECT_GT(clips, 0);
  }
}

TEST_F(SoundContentTest, TheSoundObjectTemplateWiresItsAudioSource) {
  auto source = assets.Load<engine::Template>("templates/sound_fx.json");
  ASSERT_NE(source, nullptr);
  engine::GameObject* object = engine::Instantiate(*source);
  ASSERT_NE(object, nullptr);
  const auto* fx = object->GetComponent<SoundFx>();
  ASSERT_NE(fx, nullptr);
  // Compares addresses: the reference must lead to the source on this very instance.
  EXPECT_EQ(fx->audioSource.get(), object->GetComponent<engine::AudioSource>());
  EXPECT_FALSE(fx->audioSource->playOnAwake);
}

}  // namespace
}  // namespace flockguard::test

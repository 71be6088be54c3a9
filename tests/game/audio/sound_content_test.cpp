#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/sound_config.h"
#include "game/audio/sound_fx.h"

namespace flockguard::test {
namespace {

// The game's own sound table and sound object, as shipped in content/.
class SoundContentTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::AssetDatabase assets{FG_CONTENT_DIR};
};

TEST_F(SoundContentTest, EverySoundTheProgramPlaysHasClipsThatLoad) {
  std::vector<std::string> problems;
  auto config = std::dynamic_pointer_cast<SoundConfig>(
      assets.Load("Resources/Configs/SoundConfig.json", SoundConfig::StaticType(), problems));
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // The registry finds it by class name, as its list of all configurations does.
  EXPECT_EQ(ObjectConfig<>::GetConfig<SoundConfig>(), config.get());
  ObjectConfig<>::ClearCache();
  for (const char* name :
       {"Click", "Win", "Lose", "Upgrade_Successful", "Shot", "EnemyHit", "EnemyDie"}) {
    SCOPED_TRACE(name);
    int clips = 0;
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
  EXPECT_EQ(fx->audioSource.get(), object->GetComponent<engine::AudioSource>());
  EXPECT_FALSE(fx->audioSource->playOnAwake);
}

}  // namespace
}  // namespace flockguard::test

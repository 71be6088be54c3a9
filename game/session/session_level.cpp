/*
 * Moves play between the scenes of the build list and keeps track of the level's own objects.
 * Restart and next level store the build index before loading it, so that LoadSavedLevel can
 * resume there. InitLevel collects the objects the session highlights and SpawnSample replaces the
 * template-made content; objects of new content enter the list at the next InitLevel.
 */
#include "game/session/session_level.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/persistence/save_system.h"
#include "game/units/changing_visual_object.h"

namespace flockguard {

FG_DEFINE_TYPE(SessionLevel) {
  type.Field("levelSample", &SessionLevel::levelSample)
      .Field("gameContent", &SessionLevel::gameContent)
      .Method("InitLevel", &SessionLevel::InitLevel)
      .Method("SpawnSample", &SessionLevel::SpawnSample)
      .Method("RestartLevel", &SessionLevel::RestartLevel)
      .Method("SaveAndLoadNext", &SessionLevel::SaveAndLoadNext)
      .Method("LoadSavedLevel", &SessionLevel::LoadSavedLevel);
}

void SessionLevel::InitLevel() {
  // Emptied first, so that a second call replaces the list instead of adding the same objects
  // twice.
  shakerObjects_.clear();
  for (ChangingVisualObject* visual : engine::FindObjectsOfType<ChangingVisualObject>())
    shakerObjects_.emplace_back(visual);
}

void SessionLevel::SpawnSample() {
  if (gameContent) engine::World::Current().DestroyImmediate(gameContent.get());
  engine::GameObject& content = engine::GameObject::Create("Game Content");
  gameContent = &content;
  if (levelSample) engine::Instantiate(*levelSample, &content.transform());
}

void SessionLevel::RestartLevel() {
  const int current = engine::SceneManager::GetActiveScene().buildIndex();
  SaveSystem::Save(SAVED_LEVEL_INDEX, current);
  engine::SceneManager::LoadScene(current);
}

void SessionLevel::SaveAndLoadNext() {
  const int current = engine::SceneManager::GetActiveScene().buildIndex();
  // After the last level the last level repeats.
  const int target = IsLastLevel() ? current : current + 1;
  SaveSystem::Save(SAVED_LEVEL_INDEX, target);
  engine::SceneManager::LoadScene(target);
}

// Build indices start at 0: of 10 scenes, index 9 is the last, since 9 + 1 >= 10, while index 8
// still moves on to 9.
bool SessionLevel::IsLastLevel() {
  return engine::SceneManager::GetActiveScene().buildIndex() + 1 >=
         engine::SceneManager::sceneCountInBuildSettings();
}

// With nothing saved yet, the first scene of the build list is loaded.
void SessionLevel::LoadSavedLevel() {
  engine::SceneManager::LoadScene(SaveSystem::Load(SAVED_LEVEL_INDEX, 0));
}

}  // namespace flockguard

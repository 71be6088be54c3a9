#include "game/app/main_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/persistence/save_system.h"
#include "game/popups/license_popup.h"
#include "game/ui/loader_screen.h"

namespace flockguard {
namespace {

constexpr int kFirstLevel = 1;

// A store written by a build with more levels, or content that has dropped one, may name a scene
// that is not there; scene 0 is this loading scene, no level.
int NearestLevel(int stored) {
  const int last = engine::SceneManager::sceneCountInBuildSettings() - 1;
  const int level = std::clamp(stored, kFirstLevel, std::max(last, kFirstLevel));
  if (level != stored) {
    engine::Log::Warning(
        "\"saved_level\" holds {}, which is no level of the build list (levels {} to {}); "
        "loading level {} instead",
        stored, kFirstLevel, last, level);
  }
  return level;
}

}  // namespace

FG_DEFINE_TYPE(MainLoader) {
  type.Field("fillBar", &MainLoader::fillBar_)
      .Field("percents", &MainLoader::percents_)
      .Field("loadError", &MainLoader::loadError_)
      .Field("loadErrorText", &MainLoader::loadErrorText_)
      .Method("StartLoadingGameScene", &MainLoader::StartLoadingGameScene)
      .Method("LoadFirstLevel", &MainLoader::LoadFirstLevel);
}

void MainLoader::Awake() {
  instance_ = this;
}

void MainLoader::Start() {
  if (SaveSystem::Load("LicenseAccept", 0) != 0) {
    StartLoadingGameScene();
    return;
  }
  LoaderScreen* screen = LoaderScreen::Instance();
  if (screen == nullptr) {
    engine::Log::Error("MainLoader: no LoaderScreen to ask for consent; nothing is loaded");
    return;
  }
  // The player answers in the popup itself: the backdrop does not close it, and only Accept
  // closes it, which starts the load.
  const engine::Ref<MainLoader> self(this);
  screen->OpenPopup<LicensePopup>(
      "LicensePopup", {},
      [self] {
        if (self) self->StartLoadingGameScene();
      },
      true, false);
}

void MainLoader::StartLoadingGameScene() {
  StartRoutine(LoadData(NearestLevel(SaveSystem::Load("saved_level", kFirstLevel))));
}

void MainLoader::LoadFirstLevel() {
  // Hidden first, so that a second press cannot start a second load.
  if (loadError_) loadError_->SetActive(false);
  StartRoutine(LoadData(kFirstLevel));
}

engine::Routine MainLoader::LoadData(int sceneIndex) {
  const auto load = engine::SceneManager::LoadSceneAsync(sceneIndex);
  while (!load->isDone()) {
    ShowProgress(load->progress());
    co_await engine::NextFrame{};
  }
  load->allowSceneActivation = true;
  // A load that worked has replaced this scene by now.
  if (!load->error().empty()) ShowLoadError(sceneIndex);
}

void MainLoader::ShowProgress(float progress) {
  if (fillBar_) fillBar_->fillAmount = progress;
  const std::string label = NumericFormat::Number(progress * 100, "F0") + "%";
  for (const auto& percent : percents_) {
    if (percent) percent->text = label;
  }
}

void MainLoader::ShowLoadError(int sceneIndex) {
  if (loadErrorText_)
    loadErrorText_->text = fmt::format("Level {} could not be loaded.", sceneIndex);
  if (loadError_) {
    loadError_->SetActive(true);
  } else {
    engine::Log::Error("MainLoader: level {} could not be loaded and no loadError is set to say so",
                       sceneIndex);
  }
}

}  // namespace flockguard

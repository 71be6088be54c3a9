/*
 * Queues scene loads and carries them out in a task the world runs at the end of the frame. The
 * static load calls find the current manager and add a Load to queue_; EndOfFrame works on the
 * front entry only, creating a detached scene, advancing its build job and attaching the result as
 * the active scene. A failed build is logged and its scene discarded, so the active one stays.
 * LoadNow follows the same steps at once without touching the queue.
 */
#include "engine/core/scene_manager.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {
SceneManager* currentSceneManager = nullptr;
constexpr float kBuiltProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(World& world, SceneSource& source, std::vector<std::string> buildList)
    : world_(world),
      source_(source),
      buildList_(std::move(buildList)),
      previous_(currentSceneManager) {
  endOfFrameTask_ = world_.AddEndOfFrameTask([this] { EndOfFrame(); });
  currentSceneManager = this;
}

SceneManager::~SceneManager() {
  // The task captures this, so it must be gone before the manager is.
  world_.RemoveEndOfFrameTask(endOfFrameTask_);
  for (Load& load : queue_)
    world_.DiscardDetached(std::move(load.scene));
  if (currentSceneManager == this) currentSceneManager = previous_;
}

SceneManager& SceneManager::Current() {
  if (currentSceneManager == nullptr) throw std::logic_error("no SceneManager exists");
  return *currentSceneManager;
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(Current().buildList_.size());
}

Scene& SceneManager::GetActiveScene() {
  return Current().world_.activeScene();
}

std::string SceneManager::NameOfBuildIndex(int index) {
  const auto& list = Current().buildList_;
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return std::filesystem::path(list[static_cast<std::size_t>(index)]).stem().string();
}

int SceneManager::BuildIndexOfName(std::string_view name) {
  for (int i = 0; i < sceneCountInBuildSettings(); ++i) {
    // The first match wins, so of two entries with the same file name in different folders the
    // lower index is returned.
    if (NameOfBuildIndex(i) == name) return i;
  }
  return -1;
}

bool SceneManager::CheckIndex(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) return true;
  Log::Error("Cannot load scene {}: the build list has {} scenes", buildIndex, buildList_.size());
  return false;
}

void SceneManager::LoadScene(int buildIndex) {
  SceneManager& self = Current();
  if (!self.CheckIndex(buildIndex)) return;
  self.queue_.push_back(Load{buildIndex, nullptr, nullptr, nullptr});
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOfName(name);
  if (index < 0) {
    Log::Error("Cannot load scene '{}': it is not in the build list", name);
    return;
  }
  LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  SceneManager& self = Current();
  auto operation = std::make_shared<AsyncOperation>();
  if (!self.CheckIndex(buildIndex)) {
    operation->error_ = fmt::format("scene {} is not in the build list", buildIndex);
    // Done is set on failure too, so code waiting on isDone does not wait forever; error tells the
    // two outcomes apart.
    operation->done_ = true;
    return operation;
  }
  self.queue_.push_back(Load{buildIndex, operation, nullptr, nullptr});
  return operation;
}

bool SceneManager::LoadNow(int buildIndex) {
  if (!CheckIndex(buildIndex)) return false;
  Load load{buildIndex, nullptr, nullptr, nullptr};
  BeginLoad(load);
  while (!load.job->done())
    load.job->Advance();
  if (!load.job->error().empty()) {
    Fail(load);
    return false;
  }
  world_.AttachAsActive(std::move(load.scene));
  return true;
}

void SceneManager::BeginLoad(Load& load) {
  // Callers have checked the index; it is not tested again here.
  const std::string& path = buildList_[static_cast<std::size_t>(load.buildIndex)];
  load.scene = world_.CreateDetachedScene(NameOfBuildIndex(load.buildIndex), load.buildIndex, path);
  // The job builds into this scene, whose address stays the same when the Load is moved out of the
  // queue.
  load.job = source_.Begin(world_, path, *load.scene);
}

void SceneManager::Fail(Load& load) {
  Log::Error("Scene {} ('{}') was not loaded: {}", load.buildIndex,
             NameOfBuildIndex(load.buildIndex), load.job->error());
  if (load.operation) {
    load.operation->error_ = load.job->error();
    load.operation->done_ = true;
  }
  world_.DiscardDetached(std::move(load.scene));
}

void SceneManager::EndOfFrame() {
  // One load at a time, in the order asked: a plain load is built whole in one frame, an
  // asynchronous one a slice per frame. Only one scene becomes active per frame.
  if (queue_.empty()) return;
  Load& load = queue_.front();
  if (!load.job) BeginLoad(load);
  if (load.operation) {
    // A job half done reports 0.45, as building covers only the first 0.9 of the progress.
    if (!load.job->done()) load.operation->progress_ = kBuiltProgress * load.job->Advance();
    if (!load.job->done()) return;
    // A failed job skips the activation hold and goes on to be removed and reported below.
    if (load.job->error().empty()) {
      load.operation->progress_ = kBuiltProgress;
      // The entry stays at the front, so later loads, plain ones included, wait until activation
      // is allowed.
      if (!load.operation->allowSceneActivation) return;
    }
  } else {
    while (!load.job->done())
      load.job->Advance();
  }
  // Out of the queue first: unloading the old scene runs callbacks that may queue new loads.
  Load finished = std::move(load);
  queue_.erase(queue_.begin());
  if (!finished.job->error().empty()) {
    Fail(finished);
    return;
  }
  world_.AttachAsActive(std::move(finished.scene));
  if (finished.operation) {
    // Set after attaching, so isDone means that the scene is already active.
    finished.operation->progress_ = 1;
    finished.operation->done_ = true;
  }
}

}  // namespace engine

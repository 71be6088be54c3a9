#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_source.h"

namespace engine {

class World;

// An asynchronous scene load. progress runs from 0 to 0.9 while the scene's file is read and its
// objects are built, stays at 0.9 while activation is held back, and is 1 once the scene is
// active and isDone is true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Non-empty when the load failed; the current scene is then left as it was.
  const std::string& error() const { return error_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
};

// The build list and the loading of its scenes. Loads take effect at the end of the frame; a
// scene that fails to load leaves the current one untouched.
class SceneManager {
 public:
  // Becomes the current scene manager until destroyed.
  SceneManager(World& world, SceneSource& source, std::vector<std::string> buildList);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();

  static int sceneCountInBuildSettings();
  static Scene& GetActiveScene();
  // The scene name of a build-list entry: its file name without folder or extension.
  static std::string NameOfBuildIndex(int index);
  static int BuildIndexOfName(std::string_view name);

  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  // Builds the scene at once and makes it active; for start-up and tools. False on failure.
  bool LoadNow(int buildIndex);
  const std::vector<std::string>& buildList() const { return buildList_; }

 private:
  struct Load {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuildJob> job;
  };

  bool CheckIndex(int buildIndex) const;
  void BeginLoad(Load& load);
  void EndOfFrame();
  // Fails the load: its half-built scene goes, the current scene stays.
  void Fail(Load& load);

  World& world_;
  SceneSource& source_;
  std::vector<std::string> buildList_;
  std::vector<Load> queue_;
  int endOfFrameTask_ = 0;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine

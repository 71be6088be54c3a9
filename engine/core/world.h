#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour_callback.h"
#include "engine/core/clock.h"
#include "engine/core/frame_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

class Behaviour;

// The running game: scenes and their objects, the behaviours and their callbacks, time,
// routines and the frame loop. One world is current at a time; the static facades (Time,
// Random, Destroy, SceneManager, ...) act on it.
class World {
 public:
  // Becomes the current world until destroyed (or until another world is made).
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // ---- objects
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // At the end of the frame, or once `delay` seconds of game time have passed.
  void Destroy(Object* object, float delay = 0);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);

  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // The first active object with this name, or a path "root/child/grandchild".
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // ---- scenes
  Scene& activeScene() const { return *activeScene_; }
  // Holds the objects that survive scene loads.
  Scene& persistentScene() const { return *persistentScene_; }
  // A scene that is not part of the world yet: objects made in it (see CreationScope) get no
  // callbacks until AttachAsActive.
  std::unique_ptr<Scene> CreateDetachedScene(std::string name, int buildIndex, std::string path);
  // Destroys the active scene's objects and makes `scene` the active one; its active objects
  // get Awake and OnEnable in creation order.
  void AttachAsActive(std::unique_ptr<Scene> scene);
  // Destroys every object of `scene` if it is a detached scene's leftover (a failed load).
  void DiscardDetached(std::unique_ptr<Scene> scene);

  // While it lives, new objects go to `scene` instead of the active scene.
  class CreationScope {
   public:
    CreationScope(World& world, Scene& scene);
    ~CreationScope();
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

   private:
    World& world_;
    Scene* previous_;
  };

  // While it lives, objects made get no callbacks; when the outermost batch ends, the active ones
  // get Awake and OnEnable in creation order. Templates are built inside one, so their components
  // see their fields set and their siblings present when Awake runs.
  class Batch {
   public:
    explicit Batch(World& world);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    World& world_;
  };

  // ---- the frame
  // Runs one frame of `realDeltaSeconds` real time (see the frame order in the .cpp).
  void Step(double realDeltaSeconds);
  using StageCallback = std::function<void()>;
  // Callbacks of one stage run by ascending `order`, then by registration.
  int AddStageCallback(FrameStage stage, StageCallback callback, int order = 0);
  void RemoveStageCallback(int id);
  // Called after a scene became active (loads and AttachAsActive).
  int AddSceneLoadedListener(std::function<void(Scene&)> listener);
  void RemoveSceneLoadedListener(int id);
  // Runs just before deferred destruction at the end of every frame (scene loads use it).
  int AddEndOfFrameTask(std::function<void()> task);
  void RemoveEndOfFrameTask(int id);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  Random& random() { return random_; }

  std::size_t behaviourCount() const { return behaviours_.size() - emptyBehaviourSlots_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;

  struct StageEntry {
    int id;
    int order;
    StageCallback callback;
  };
  struct DelayedDestroy {
    ObjectHandle target;
    double time;
  };
  template <typename Callback>
  struct Listener {
    int id;
    Callback callback;
  };

  // Object model hooks.
  void OnComponentAdded(GameObject& object, Component& component);
  void OnParentChanged(GameObject& object);
  void OnBehaviourEnabledChanged(Behaviour& behaviour);
  void OnActiveSelfChanged(GameObject& object);
  std::size_t RootIndexOf(const GameObject& object) const;
  void MoveToScene(GameObject& object, Scene& scene);

  // Lifecycle.
  void RefreshActive(GameObject& root);
  static std::vector<Ref<Behaviour>> BehavioursOf(const GameObject& object);
  void Activate(const std::vector<Ref<GameObject>>& objects);
  void AwakeAndEnable(Behaviour& behaviour);
  void Enable(Behaviour& behaviour);
  void Disable(Behaviour& behaviour);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ReleaseBehaviour(Behaviour& behaviour);
  // Runs one callback; an exception is logged with the object and component and goes no further.
  void Call(Behaviour& behaviour, const char* callback, void (Behaviour::*method)());

  // Frame.
  void RunStage(FrameStage stage);
  void RunFixedSteps();
  void RunPendingStarts();
  void ForEachStarted(const char* name, void (Behaviour::*method)(), BehaviourCallback callback);
  void FlushDestroyed();
  void CompactBehaviours();
  void CompactScene(Scene& scene);

  Clock clock_;
  RoutineScheduler routines_{clock_};
  Random random_;
  double fixedAccumulator_ = 0;

  std::unique_ptr<Scene> activeSceneOwner_;
  std::unique_ptr<Scene> persistentSceneOwner_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  Scene* creationScene_ = nullptr;
  std::vector<Scene*> attachedScenes_;  // active then persistent

  std::vector<Behaviour*> behaviours_;  // registration order; null slots until compaction
  std::size_t emptyBehaviourSlots_ = 0;
  int dispatchDepth_ = 0;
  std::vector<Ref<Behaviour>> pendingStarts_;

  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> batchObjects_;

  std::vector<ObjectHandle> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;

  std::array<std::vector<StageEntry>, static_cast<std::size_t>(FrameStage::Count)> stages_;
  std::vector<Listener<std::function<void(Scene&)>>> sceneLoadedListeners_;
  std::vector<Listener<std::function<void()>>> endOfFrameTasks_;
  int nextCallbackId_ = 1;

  World* previousCurrent_ = nullptr;
};

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const Scene* scene : attachedScenes_) {
    for (const auto& object : scene->objects_) {
      if (!object || object->destroying_) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      for (std::size_t i = 0; i < object->componentCount(); ++i) {
        if (auto* match = dynamic_cast<T*>(&object->componentAt(i))) found.push_back(match);
      }
    }
  }
  return found;
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const Scene* scene : attachedScenes_) {
    for (const auto& object : scene->objects_) {
      if (!object || object->destroying_) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      if (T* match = object->template GetComponent<T>()) return match;
    }
  }
  return nullptr;
}

// Facades over the current world, named as game code expects them.
inline void Destroy(Object* object, float delay = 0) {
  World::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
  World::Current().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
  World::Current().DontDestroyOnLoad(object);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine

/*
 * Owns the scenes and their objects and decides when objects come to life, change scene and go.
 * New objects wait for their callbacks while a batch is open or their scene is detached; the end
 * of the outermost batch and AttachAsActive hand them to Activate. Destroy only queues handles,
 * while DestroyImmediate acts at once. An object moved to another scene leaves a null slot until
 * CompactScene, so loops over objects_ must expect nulls.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {
namespace {
World* currentWorld = nullptr;
}

// Members are initialized in the order the class declares them, so the owners must stay declared
// before the raw pointers taken from them.
World::World()
    : activeSceneOwner_(std::make_unique<Scene>("Untitled", -1, "")),
      persistentSceneOwner_(std::make_unique<Scene>("DontDestroyOnLoad", -1, "")),
      activeScene_(activeSceneOwner_.get()),
      persistentScene_(persistentSceneOwner_.get()),
      creationScene_(activeScene_),
      previousCurrent_(currentWorld) {
  activeScene_->attached_ = true;
  persistentScene_->attached_ = true;
  attachedScenes_ = {activeScene_, persistentScene_};
  currentWorld = this;
}

World::~World() {
  // Objects go without callbacks: the world is torn down, not played.
  routines_.Clear();
  for (Scene* scene : {activeScene_, persistentScene_}) {
    for (auto it = scene->objects_.rbegin(); it != scene->objects_.rend(); ++it)
      it->reset();
  }
  // With world A made first and B second, destroying B makes A current again.
  if (currentWorld == this) currentWorld = previousCurrent_;
}

World& World::Current() {
  if (currentWorld == nullptr)
    throw std::logic_error("no world exists: make an engine::World first");
  return *currentWorld;
}

bool World::HasCurrent() {
  return currentWorld != nullptr;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  // GameObject's constructor is private so that objects are only ever made here.
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject& object = *owned;
  object.set_name(std::move(name));
  object.world_ = this;
  // A parent's scene wins over the creation scene, so a new child starts in the same scene as its
  // parent.
  Scene& scene = parent ? *parent->gameObject().scene() : *creationScene_;
  object.sceneIndex_ = scene.objects_.size();
  object.scene_ = &scene;
  scene.objects_.push_back(std::move(owned));
  object.awaitingAwake_ = batchDepth_ > 0 || !scene.attached_;
  if (batchDepth_ > 0) batchObjects_.emplace_back(&object);
  if (parent) {
    // A new object has no earlier pose to keep, so the raw link is enough; the active state is
    // then copied by hand.
    object.transform().SetParentRaw(parent);
    object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return object;
}

void World::Destroy(Object* object, float delay) {
  if (!IsAlive(object)) return;
  if (dynamic_cast<Transform*>(object) != nullptr) {
    Log::Error("Cannot destroy the Transform of '{}'; destroy its GameObject instead",
               object->name());
    return;
  }
  if (delay > 0) {
    // Queued by handle, because the object may be gone when the time comes. A delay of 2 at time
    // 10 is due at 12.
    delayedDestroy_.push_back({object->handle(), clock_.time + delay});
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    // Keeps a GameObject from being queued twice. A delayed request doesn't set the flag, so a
    // later one without delay still goes through.
    if (gameObject->destroyRequested_) return;
    gameObject->destroyRequested_ = true;
  }
  pendingDestroy_.push_back(object->handle());
}

void World::DestroyImmediate(Object* object) {
  if (!IsAlive(object)) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyNow(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
      Log::Error("Cannot destroy the Transform of '{}'; destroy its GameObject instead",
                 component->name());
      return;
    }
    DestroyComponentNow(*component);
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (&root != &object) {
    Log::Warning("DontDestroyOnLoad only works for root objects; '{}' has a parent", object.name());
    return;
  }
  MoveToScene(root, *persistentScene_);
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view head = nameOrPath.substr(0, slash);
  for (const Scene* scene : attachedScenes_) {
    for (const auto& object : scene->objects_) {
      if (!object || object->destroying_ || !object->activeInHierarchy()) continue;
      if (slash == std::string_view::npos) {
        if (object->name() == nameOrPath) return object.get();
      } else if (object->transform().parent() == nullptr && object->name() == head) {
        // Only a root can start a path, while a plain name matches at any depth. Transform::Find
        // ignores activity, so the result is checked here; a miss goes on to the next root of that
        // name.
        Transform* found = object->transform().Find(nameOrPath.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
      }
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const Scene* scene : attachedScenes_) {
    for (const auto& object : scene->objects_) {
      if (object && !object->destroying_ && object->activeInHierarchy() && object->CompareTag(tag))
        found.push_back(object.get());
    }
  }
  return found;
}

std::unique_ptr<Scene> World::CreateDetachedScene(std::string name, int buildIndex,
                                                  std::string path) {
  return std::make_unique<Scene>(std::move(name), buildIndex, std::move(path));
}

void World::AttachAsActive(std::unique_ptr<Scene> scene) {
  // The old scene's objects get their callbacks while the world is still whole.
  for (GameObject* root : activeScene_->GetRootGameObjects())
    DestroyNow(*root);
  CompactScene(*activeScene_);
  activeSceneOwner_ = std::move(scene);
  activeScene_ = activeSceneOwner_.get();
  activeScene_->attached_ = true;
  // Until here this could still point to the scene just freed.
  creationScene_ = activeScene_;
  attachedScenes_ = {activeScene_, persistentScene_};
  clock_.levelLoadTime = clock_.time;

  // A separate list, since Awake can create objects, which would grow objects_ in the middle of a
  // loop over it.
  std::vector<Ref<GameObject>> objects;
  for (auto& object : activeScene_->objects_) {
    if (object) objects.emplace_back(object.get());
  }
  Activate(objects);
  // Copied so that a listener may add or remove listeners; one removed during the round is still
  // called in it.
  auto listeners = sceneLoadedListeners_;
  for (auto& listener : listeners)
    listener.callback(*activeScene_);
}

void World::DiscardDetached(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  // Their behaviours are registered with the world already; destruction releases them. None of
  // them had a callback, so none gets one now.
  for (GameObject* root : scene->GetRootGameObjects())
    DestroyNow(*root);
}

World::CreationScope::CreationScope(World& world, Scene& scene)
    : world_(world), previous_(world.creationScene_) {
  world_.creationScene_ = &scene;
}

World::CreationScope::~CreationScope() {
  // Puts back the scene that was set before this scope, so scopes nest and must end in reverse
  // order.
  world_.creationScene_ = previous_;
}

World::Batch::Batch(World& world) : world_(world) {
  ++world_.batchDepth_;
}

World::Batch::~Batch() {
  if (--world_.batchDepth_ > 0) return;
  // Moved out before Activate, because Awake may open a batch of its own, which fills
  // batchObjects_ again. The depth is 0 by now, so other objects made in Awake in an attached
  // scene don't wait.
  auto objects = std::move(world_.batchObjects_);
  world_.batchObjects_.clear();
  world_.Activate(objects);
}

int World::AddStageCallback(FrameStage stage, StageCallback callback, int order) {
  auto& entries = stages_[static_cast<std::size_t>(stage)];
  const int id = nextCallbackId_++;
  // upper_bound lands after equal orders, which keeps registration order: with 0, 0, 10 present, a
  // new 0 goes in at index 2.
  auto at = std::upper_bound(entries.begin(), entries.end(), order,
                             [](int o, const StageEntry& entry) { return o < entry.order; });
  entries.insert(at, StageEntry{id, order, std::move(callback)});
  return id;
}

void World::RemoveStageCallback(int id) {
  for (auto& entries : stages_) {
    std::erase_if(entries, [id](const StageEntry& entry) { return entry.id == id; });
  }
}

int World::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  const int id = nextCallbackId_++;
  sceneLoadedListeners_.push_back({id, std::move(listener)});
  return id;
}

void World::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [id](const auto& entry) { return entry.id == id; });
}

int World::AddEndOfFrameTask(std::function<void()> task) {
  const int id = nextCallbackId_++;
  endOfFrameTasks_.push_back({id, std::move(task)});
  return id;
}

void World::RemoveEndOfFrameTask(int id) {
  std::erase_if(endOfFrameTasks_, [id](const auto& entry) { return entry.id == id; });
}

std::size_t World::RootIndexOf(const GameObject& object) const {
  std::size_t index = 0;
  for (const auto& other : object.scene_->objects_) {
    if (other.get() == &object) return index;
    // Null slots and children don't count: with root A, its child, an empty slot and root B, B
    // gets 1.
    if (other && other->transform().parent() == nullptr) ++index;
  }
  return index;
}

void World::MoveToScene(GameObject& root, Scene& scene) {
  if (root.scene_ == &scene) return;
  std::vector<GameObject*> subtree;
  root.Walk(true, [&](GameObject& object) {
    subtree.push_back(&object);
    return false;
  });
  for (GameObject* object : subtree) {
    Scene& from = *object->scene_;
    // Only ownership moves, so pointers to the object stay valid. The slot is left null rather
    // than erased, which would shift the objects after it away from their sceneIndex_.
    std::unique_ptr<GameObject> owned = std::move(from.objects_[object->sceneIndex_]);
    ++from.emptySlots_;
    object->sceneIndex_ = scene.objects_.size();
    object->scene_ = &scene;
    scene.objects_.push_back(std::move(owned));
  }
}

void World::CompactScene(Scene& scene) {
  if (scene.emptySlots_ == 0) return;
  std::erase_if(scene.objects_, [](const auto& object) { return object == nullptr; });
  // Closing gaps shifts what came after them: in A, null, B the index of B goes from 2 to 1. No
  // nulls remain, so each slot can be dereferenced.
  for (std::size_t i = 0; i < scene.objects_.size(); ++i)
    scene.objects_[i]->sceneIndex_ = i;
  scene.emptySlots_ = 0;
}

}  // namespace engine

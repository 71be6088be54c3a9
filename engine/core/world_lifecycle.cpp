// Awake, OnEnable, Start, OnDisable and OnDestroy: when each runs and in which order.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

// Callbacks started here and in the frame loop all go through this function, so GuardedCall wraps
// each of them. The behaviour may be gone by the time it returns, which is why AwakeAndEnable
// checks a Ref afterwards.
void World::Call(Behaviour& behaviour, const char* callback, void (Behaviour::*method)()) {
  GuardedCall(behaviour, callback, [&] { (behaviour.*method)(); });
}

void World::OnComponentAdded(GameObject& object, Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  // ReleaseBehaviour finds the slot by this index instead of searching, so the index must match
  // the position until CompactBehaviours renumbers.
  behaviour->worldIndex_ = behaviours_.size();
  behaviours_.push_back(behaviour);
  // Nothing is lost by returning early: Activate collects an object's behaviours when it runs, so
  // one added to a waiting or inactive object wakes then.
  if (object.awaitingAwake_ || object.destroying_ || !object.activeInHierarchy()) return;
  AwakeAndEnable(*behaviour);
}

void World::OnBehaviourEnabledChanged(Behaviour& behaviour) {
  GameObject& object = behaviour.gameObject();
  // Before Awake there is nothing to switch, since AwakeAndEnable reads enabled_ itself. Comparing
  // enabled_ with live_ below makes setting the same value twice harmless.
  if (!behaviour.awoken_ || object.destroying_ || !object.activeInHierarchy()) return;
  if (behaviour.enabled_ && !behaviour.live_) {
    Enable(behaviour);
  } else if (!behaviour.enabled_ && behaviour.live_) {
    Disable(behaviour);
  }
}

void World::OnActiveSelfChanged(GameObject& object) {
  RefreshActive(object);
}

void World::OnParentChanged(GameObject& object) {
  Transform* parent = object.transform().parent();
  // The object joins its parent's scene before its active state is worked out, so callbacks run by
  // RefreshActive already see the new scene. Detaching leaves the scene as it is.
  if (parent && parent->gameObject().scene_ != object.scene_) {
    MoveToScene(object, *parent->gameObject().scene_);
  }
  RefreshActive(object);
}

// All flags in the subtree are settled first and callbacks run afterwards, so no callback sees a
// half-updated hierarchy. If a root with children B (activeSelf_ true) and C (false) is switched
// on, the root and B flip, while C stays inactive and its subtree is skipped.
void World::RefreshActive(GameObject& root) {
  // Pre-order, parents before their children, with a stack of its own for any depth. Only
  // subtrees whose state flips need visiting: below an unchanged object nothing changes.
  std::vector<GameObject*> changed;
  std::vector<GameObject*> pending{&root};
  while (!pending.empty()) {
    GameObject& object = *pending.back();
    pending.pop_back();
    const Transform* parent = object.transform().parent();
    const bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) continue;
    object.activeInHierarchy_ = active;
    changed.push_back(&object);
    const std::vector<Transform*>& children = object.transform().children();
    // The stack pops from the back, so children are pushed in reverse to be visited in their own
    // order.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      pending.push_back(&(*child)->gameObject());
  }
  // An object still awaiting Awake only gets its flags updated here; Activate runs its callbacks
  // later.
  if (changed.empty() || root.awaitingAwake_ || root.destroying_) return;

  // Callbacks may destroy objects further down the list, so it is held as Refs that can be tested
  // before use.
  std::vector<Ref<GameObject>> objects(changed.begin(), changed.end());
  if (root.activeInHierarchy_) {
    Activate(objects);
    return;
  }
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.get();
    // An earlier OnDisable may have destroyed this object or switched it back on.
    if (object == nullptr || object->activeInHierarchy_) continue;
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*object)) {
      if (!behaviour) continue;
      // OnDisable may destroy the behaviour, hence the second test before its routines are
      // stopped.
      if (behaviour->live_) Disable(*behaviour);
      // Deactivation ends routines; disabling a behaviour alone does not.
      if (behaviour) routines_.StopAll(behaviour->handle());
    }
  }
}

// Returns a snapshot in component order, so callers can run callbacks that add or remove
// components without upsetting their loop.
std::vector<Ref<Behaviour>> World::BehavioursOf(const GameObject& object) {
  std::vector<Ref<Behaviour>> found;
  for (const auto& component : object.components_) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) found.emplace_back(behaviour);
  }
  return found;
}

void World::Activate(const std::vector<Ref<GameObject>>& objects) {
  // The flag is cleared on every object before the first Awake runs. Otherwise a behaviour added
  // by that Awake to a later object would be held back in OnComponentAdded.
  for (const Ref<GameObject>& ref : objects) {
    if (GameObject* object = ref.get()) object->awaitingAwake_ = false;
  }
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.get();
    if (object == nullptr || object->destroying_) continue;
    for (const Ref<Behaviour>& behaviour : BehavioursOf(*object)) {
      // Earlier callbacks may have deactivated or destroyed what follows.
      if (behaviour && object->activeInHierarchy_ && !object->destroying_)
        AwakeAndEnable(*behaviour);
    }
  }
}

void World::AwakeAndEnable(Behaviour& behaviour) {
  Ref<Behaviour> ref(&behaviour);
  if (!behaviour.awoken_) {
    // Set before the call, so an Awake that switches its own object off and on again does not run
    // twice.
    behaviour.awoken_ = true;
    Call(behaviour, "Awake", &Behaviour::Awake);
    if (!ref) return;
  }
  const GameObject& object = behaviour.gameObject();
  // Awake may have disabled the behaviour, deactivated or destroyed its object, or already caused
  // Enable, so all of it is tested again.
  if (behaviour.enabled_ && !behaviour.live_ && object.activeInHierarchy_ && !object.destroying_)
    Enable(behaviour);
}

void World::Enable(Behaviour& behaviour) {
  behaviour.live_ = true;
  // startQueued_ keeps the queue free of duplicates: enable, disable, enable before the next pass
  // leaves one entry and so one Start.
  if (!behaviour.started_ && !behaviour.startQueued_) {
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(&behaviour);
  }
  Call(behaviour, "OnEnable", &Behaviour::OnEnable);
}

void World::Disable(Behaviour& behaviour) {
  // Cleared before the callback, so disabling again from within OnDisable does nothing. started_
  // is left alone, so a later Enable does not queue another Start.
  behaviour.live_ = false;
  Call(behaviour, "OnDisable", &Behaviour::OnDisable);
}

// Works in phases over the whole subtree: mark, disable, OnDestroy, release, unlink, free. Each
// phase finishes before the next, so every OnDisable comes before the first OnDestroy and
// callbacks can still reach the other marked objects.
void World::DestroyNow(GameObject& root) {
  if (root.destroying_) return;
  std::vector<GameObject*> subtree;
  root.Walk(true, [&](GameObject& object) {
    if (!object.destroying_) subtree.push_back(&object);
    return false;
  });
  // Marked objects are never freed by another path, so the raw pointers stay good until the end.
  for (GameObject* object : subtree)
    object->destroying_ = true;

  if (!root.awaitingAwake_) {
    for (GameObject* object : subtree) {
      for (const Ref<Behaviour>& behaviour : BehavioursOf(*object)) {
        if (behaviour && behaviour->live_) Disable(*behaviour);
      }
    }
    // Children go before their parents, as they were made after them.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
      for (const Ref<Behaviour>& behaviour : BehavioursOf(**it)) {
        // OnDestroy pairs with Awake, not with OnEnable: a behaviour that is disabled now still
        // gets it, one that never woke does not.
        if (behaviour && behaviour->awoken_) Call(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
      }
    }
  }
  for (GameObject* object : subtree) {
    for (const auto& component : object->components_) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) ReleaseBehaviour(*behaviour);
    }
  }
  Transform& transform = root.transform();
  // Only the root is unlinked from outside; links within the subtree go with its objects.
  if (transform.parent_) std::erase(transform.parent_->children_, &transform);
  transform.parent_ = nullptr;
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* object = *it;
    Scene& scene = *object->scene_;
    // The slot is emptied, not erased, so the sceneIndex_ of other objects stays valid until the
    // scene is compacted.
    scene.objects_[object->sceneIndex_].reset();
    ++scene.emptySlots_;
  }
}

void World::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  // A dying object releases its own components in DestroyNow, and the component's flag stops a
  // second call made from its callbacks.
  if (object.destroying_ || component.destroying_) return;
  component.destroying_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (!object.awaitingAwake_) {
      if (behaviour->live_) Disable(*behaviour);
      if (behaviour->awoken_) Call(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
    }
    ReleaseBehaviour(*behaviour);
  }
  // Must come last, as the object's list owns the component.
  std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::ReleaseBehaviour(Behaviour& behaviour) {
  routines_.StopAll(behaviour.handle());
  // ForEachStarted may be walking this vector by index. Erasing would shift later behaviours and
  // skip one, so the slot becomes null, which that loop passes over.
  behaviours_[behaviour.worldIndex_] = nullptr;
  ++emptyBehaviourSlots_;
}

void World::FlushDestroyed() {
  const double now = clock_.time;
  for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
    // Delays are measured in clock_.time, which Step advances by scaled time, so they stand still
    // while timeScale is 0.
    if (it->time <= now) {
      Destroy(ObjectTable::Get(it->target));
      it = delayedDestroy_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!pendingDestroy_.empty()) {
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (ObjectHandle handle : pending) {
      // Handles are resolved one at a time because an earlier entry may have destroyed a later
      // one. A null result fails both casts and is passed over.
      Object* object = ObjectTable::Get(handle);
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*gameObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
      }
    }
  }
  CompactBehaviours();
  for (Scene* scene : attachedScenes_)
    CompactScene(*scene);
}

void World::CompactBehaviours() {
  // Compacting costs a pass over all behaviours, so wait until a good share of slots is empty.
  if (dispatchDepth_ > 0 || emptyBehaviourSlots_ == 0) return;
  // With 100 slots, 24 empty ones wait (96 < 100) and 25 trigger the pass. In large worlds 64
  // empty slots are enough, whatever their share.
  if (emptyBehaviourSlots_ * 4 < behaviours_.size() && emptyBehaviourSlots_ < 64) return;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    behaviours_[i]->worldIndex_ = i;
  emptyBehaviourSlots_ = 0;
}

}  // namespace engine

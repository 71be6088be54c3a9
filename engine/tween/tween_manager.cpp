/*
 * Owns the tweens, steps them at three stages of the world's frame and ends them. Add puts a new
 * tween in the Normal list and in live_, which handles search by id; Update walks one list and
 * AdvanceOne moves each tween on. Ending goes through End, which marks the tween killed, drops it
 * from live_ and runs the last callbacks. passDepth_ counts the walks in progress: while it is
 * above zero, lists may grow but are not shrunk or reordered, and Compact does that afterwards.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The manager made last; each one remembers its predecessor in previous_ and, if still current,
// puts it back when destroyed.
TweenManager* currentTweenManager = nullptr;
// Ids are unique across managers, so a handle from an older world never finds a newer tween.
int nextTweenId = 1;

// A throwing callback is logged and the tween goes on; callbacks belong to game code.
void CallGuarded(const std::function<void()>& callback, const char* which, int id) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error("Exception in the {} callback of tween {}: {}", which, id, error.what());
  } catch (...) {
    Log::Error("Exception in the {} callback of tween {}: unknown exception", which, id);
  }
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world), previous_(currentTweenManager) {
  currentTweenManager = this;
  stageCallbacks_ = {
      world.AddStageCallback(FrameStage::Tweens, [this] { Update(UpdateType::Normal); }),
      world.AddStageCallback(FrameStage::LateTweens, [this] { Update(UpdateType::Late); }),
      world.AddStageCallback(FrameStage::FixedStep, [this] { Update(UpdateType::Fixed); }),
  };
}

TweenManager::~TweenManager() {
  // The stage callbacks capture this, so they must be removed before the manager is gone.
  for (int id : stageCallbacks_)
    world_.RemoveStageCallback(id);
  if (currentTweenManager == this) currentTweenManager = previous_;
}

TweenManager& TweenManager::Current() {
  if (currentTweenManager == nullptr) throw std::logic_error("no TweenManager exists");
  return *currentTweenManager;
}

bool TweenManager::HasCurrent() {
  return currentTweenManager != nullptr;
}

TweenHandle TweenManager::Add(std::string_view what, Object* target, float duration,
                              std::unique_ptr<TweenDriver> driver) {
  // The negated test also catches NaN, which fails the comparison, and isfinite catches infinity.
  // With duration 0 the tween sets its end value on its first step after the delay.
  if (!(duration >= 0) || !std::isfinite(duration)) {
    Log::Warning("{}: duration {} is not a non-negative number of seconds; using 0", what,
                 duration);
    duration = 0;
  }
  const int id = nextTweenId++;
  auto tween = std::make_unique<Tween>(id, target, duration, std::move(driver));
  // A plain pointer is enough here: the lists own tweens through unique_ptr, so a Tween keeps its
  // address when a list grows or is compacted.
  live_.emplace(id, tween.get());
  ListOf(UpdateType::Normal).push_back(std::move(tween));
  return TweenHandle(id);
}

Tween* TweenManager::Find(int id) const {
  auto found = live_.find(id);
  return found == live_.end() ? nullptr : found->second;
}

void TweenManager::Relocate(Tween& tween) {
  if (passDepth_ > 0) {
    // The pass walking the old list skips it; compaction moves it.
    needsCompaction_ = true;
    return;
  }
  for (auto& list : lists_) {
    // Settings follow creation, so the tween is usually the last one.
    auto at = std::find_if(list.rbegin(), list.rend(),
                           [&](const std::unique_ptr<Tween>& t) { return t.get() == &tween; });
    if (at == list.rend()) continue;
    if (&list == &ListOf(tween.updateType)) return;
    std::unique_ptr<Tween> moved = std::move(*at);
    // base() of a reverse iterator points one element further on, so stepping once more gives the
    // forward iterator to this slot: for the last element, end() - 1.
    list.erase(std::next(at).base());
    ListOf(moved->updateType).push_back(std::move(moved));
    return;
  }
}

double TweenManager::StepOf(const Tween& tween, UpdateType type) const {
  const Clock& clock = world_.clock();
  if (type != UpdateType::Fixed)
    return tween.ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
  // A fixed step stands for fixedDeltaTime of game time, i.e. that over the time scale of real
  // time. With the time scale at 0 no fixed step runs at all.
  if (!tween.ignoreTimeScale || !(clock.timeScale > 0)) return clock.fixedDeltaTime;
  // With fixedDeltaTime 0.02 and time scale 0.5, one step covers 0.04 seconds of real time; if
  // unscaledDeltaTime is just 0.03, then 0.03 is used.
  return std::min<double>(clock.fixedDeltaTime / clock.timeScale, clock.unscaledDeltaTime);
}

void TweenManager::Update(UpdateType type) {
  TweenList& list = ListOf(type);
  ++passDepth_;
  // Tweens started by callbacks of this pass wait for the next one.
  const std::size_t count = list.size();
  // Goes by index because a callback may add a tween and make the list reallocate, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *list[i];
    // A callback earlier in this pass may have killed this tween or given it another update type.
    if (tween.killed || tween.updateType != type) continue;
    AdvanceOne(tween, StepOf(tween, type));
  }
  --passDepth_;
  if (passDepth_ == 0 && needsCompaction_) Compact();
}

void TweenManager::AdvanceOne(Tween& tween, double seconds) {
  if (tween.targetGone()) {
    End(tween, false);
    return;
  }
  bool finished = false;
  try {
    finished = tween.Advance(seconds);
  } catch (const std::exception& error) {
    Log::Error("Tween {} failed and was killed: {}", tween.id(), error.what());
    End(tween, false);
    return;
  }
  // Still in its delay, so no value was set and there is no update to report.
  if (!tween.started()) return;
  CallGuarded(tween.onUpdate, "update", tween.id());
  // The update callback may have killed the tween, in which case End has already run for it.
  if (finished && !tween.killed) End(tween, true);
}

void TweenManager::End(Tween& tween, bool completed) {
  if (tween.killed) return;
  // Set before the callbacks, so that one of them killing this same tween returns at once and the
  // kill callback runs a single time. Handles to the tween already read inactive inside them.
  tween.killed = true;
  live_.erase(tween.id());
  needsCompaction_ = true;
  // Nothing reaches a gone target; the kill callback must not touch it either.
  if (completed && !tween.targetGone()) CallGuarded(tween.onComplete, "completion", tween.id());
  CallGuarded(tween.onKill, "kill", tween.id());
  if (passDepth_ == 0) Compact();
}

void TweenManager::Kill(Tween& tween, bool complete) {
  if (tween.killed) return;
  if (complete && !tween.targetGone()) {
    try {
      tween.GotoEnd();
    } catch (const std::exception& error) {
      Log::Error("Tween {} failed while completing: {}", tween.id(), error.what());
      // A failed completion becomes a plain kill: the completion callback is left out, but the
      // kill callback still runs.
      complete = false;
    }
  }
  End(tween, complete);
}

bool TweenManager::Targets(const Tween& tween, const Object& object) {
  const Object* target = tween.target();
  if (target == nullptr) return false;
  if (target == &object) return true;
  // Asking by game object also matches tweens whose target is one of its components.
  const auto* component = dynamic_cast<const Component*>(target);
  return component != nullptr && &component->gameObject() == &object;
}

template <typename Match>
int TweenManager::KillMatching(Match match, bool complete) {
  // Callbacks may start or kill tweens; work from a list of ids taken first.
  std::vector<int> ids;
  for (const auto& list : lists_) {
    for (const auto& tween : list) {
      if (!tween->killed && match(*tween)) ids.push_back(tween->id());
    }
  }
  // Keeps End from compacting the lists while the ids are worked through.
  ++passDepth_;
  int killed = 0;
  for (int id : ids) {
    // A tween that a callback has already killed is no longer found, and is not counted.
    if (Tween* tween = Find(id)) {
      Kill(*tween, complete);
      ++killed;
    }
  }
  --passDepth_;
  if (passDepth_ == 0 && needsCompaction_) Compact();
  return killed;
}

int TweenManager::Kill(const Object& target, bool complete) {
  return KillMatching([&](const Tween& tween) { return Targets(tween, target); }, complete);
}

int TweenManager::Kill(std::string_view stringId, bool complete) {
  return KillMatching([&](const Tween& tween) { return tween.stringId == stringId; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) const {
  // live_ holds no ended tweens, while the lists may keep killed ones until the next Compact.
  return std::any_of(live_.begin(), live_.end(),
                     [&](const auto& entry) { return Targets(*entry.second, target); });
}

void TweenManager::Compact() {
  needsCompaction_ = false;
  // Tweens that change lists wait here until the loop is done, so that nothing is appended to a
  // list still to be walked.
  std::vector<std::unique_ptr<Tween>> moved;
  for (std::size_t type = 0; type < lists_.size(); ++type) {
    TweenList& list = lists_[type];
    std::size_t kept = 0;
    for (auto& tween : list) {
      if (tween->killed) continue;
      if (static_cast<std::size_t>(tween->updateType) != type) {
        moved.push_back(std::move(tween));
        continue;
      }
      // Survivors slide forward in order: with A, a killed B and C, moving C into B's slot frees
      // B, and resize then drops the emptied last slot.
      list[kept++] = std::move(tween);
    }
    list.resize(kept);
  }
  for (auto& tween : moved)
    ListOf(tween->updateType).push_back(std::move(tween));
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class World;

// The tweens of one world. Made after the World, it becomes current until destroyed and advances
// its tweens in FrameStage::FixedStep, Tweens and LateTweens, each in creation order. Tweens
// ending on their own or killed are dropped at once from lookups (their handles read inactive).
// Destroying the manager drops the remaining tweens without calling their callbacks: their
// targets may already be gone.
class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();
  static bool HasCurrent();

  World& world() const { return world_; }

  // Starts a tween of `target` (null for a tween of plain values). A negative or non-finite
  // duration is reported under `what` (the making function's name) and taken as 0.
  TweenHandle Add(std::string_view what, Object* target, float duration,
                  std::unique_ptr<TweenDriver> driver);

  // Null once the tween has ended or was killed.
  Tween* Find(int id) const;
  // With `complete`, the tween first jumps to its end value and its completion callback runs.
  // The kill callback runs in every case.
  void Kill(Tween& tween, bool complete);
  // The tweens of `target`, or for a game object, of it and its components. Returns how many.
  int Kill(const Object& target, bool complete);
  // The tweens given this id with SetId.
  int Kill(std::string_view stringId, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const Object& target) const;
  std::size_t count() const { return live_.size(); }

  // Moves a tween whose update type changed to the list of its new stage.
  void Relocate(Tween& tween);

 private:
  using TweenList = std::vector<std::unique_ptr<Tween>>;

  void Update(UpdateType type);
  void AdvanceOne(Tween& tween, double seconds);
  double StepOf(const Tween& tween, UpdateType type) const;
  void End(Tween& tween, bool completed);
  static bool Targets(const Tween& tween, const Object& object);
  template <typename Match>
  int KillMatching(Match match, bool complete);
  // Frees killed tweens and moves relocated ones; only between passes.
  void Compact();
  TweenList& ListOf(UpdateType type) { return lists_[static_cast<std::size_t>(type)]; }

  World& world_;
  std::array<TweenList, 3> lists_;
  std::unordered_map<int, Tween*> live_;
  int passDepth_ = 0;
  bool needsCompaction_ = false;
  std::array<int, 3> stageCallbacks_{};
  TweenManager* previous_ = nullptr;
};

}  // namespace engine

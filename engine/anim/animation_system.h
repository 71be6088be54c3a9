#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AnimatedBehaviour;
class World;

// Evaluates the world's animators and animations in FrameStage::Animation, in the order they were
// enabled. Made after the World, it is current until destroyed.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static AnimationSystem& Current();
  static bool HasCurrent();

  void Add(AnimatedBehaviour& animated);
  void Remove(AnimatedBehaviour& animated);
  std::size_t count() const;

 private:
  void Evaluate();

  World& world_;
  std::vector<Ref<AnimatedBehaviour>> animated_;  // null slots until the pass ends
  bool evaluating_ = false;
  int stageCallback_ = 0;
  AnimationSystem* previous_ = nullptr;
};

}  // namespace engine

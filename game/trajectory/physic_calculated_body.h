#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace flockguard {

class PhysicReact;

// A body that takes part in physical predictions: while one runs, the components listed in
// `_disableBySimulation` are off and its reactors know it. Its state needs no saving here: the
// physics world takes every body back after a prediction.
class PhysicCalculatedBody final : public engine::Behaviour {
  FG_REFLECTED(PhysicCalculatedBody, engine::Behaviour)

 public:
  static void StartSimulation();
  static void EndSimulation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Rigidbody* Rb() const { return rb_.get(); }
  bool IsSimulate() const { return isSimulate_; }

  std::vector<std::function<void()>> OnEndSimulate;
  std::vector<engine::Ref<engine::Behaviour>> _disableBySimulation;
  std::vector<engine::Ref<PhysicReact>> _reactors;

 private:
  static inline std::vector<engine::Ref<PhysicCalculatedBody>> registered_;

  engine::Ref<engine::Rigidbody> rb_;
  bool isSimulate_ = false;
};

}  // namespace flockguard

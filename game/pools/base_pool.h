#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace flockguard {

// What every pool component is set up with. Without a `PoolParent` the copies wait under the
// pool's own object, so they go with its scene.
class BasePool : public engine::Behaviour {
  FG_REFLECTED(BasePool, engine::Behaviour)

 public:
  virtual void Initialize() = 0;

  std::string PoolKey;
  engine::Ref<engine::Transform> PoolParent;
  int InitializeCount = 10;
  bool needPoolBeacon = true;
  bool needSaveCS = true;

 protected:
  engine::Transform* Parent() { return PoolParent ? PoolParent.get() : &transform(); }
};

}  // namespace flockguard

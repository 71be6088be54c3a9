#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace flockguard {

// The older progress bar: a bar scaled along x over its background, from points out of a
// maximum.
class Progressbar final : public engine::Behaviour {
  FG_REFLECTED(Progressbar, engine::Behaviour)

 public:
  void Start() override;

  // Nothing when `max` is the maximum already; a `cur` of -1 means full.
  void SetupProgressbar(float max, float cur);
  void UpdateProgressbar(float points);

 private:
  engine::Ref<engine::GameObject> bar_;
  engine::Ref<engine::GameObject> barBg_;
  float maxPoints_ = 0;
  float curPoints_ = 0;
  engine::Vector3 initBarScale_{1, 1, 1};
};

}  // namespace flockguard

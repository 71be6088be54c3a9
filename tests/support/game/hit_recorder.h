#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/units/destroyable.h"

namespace flockguard::test {

// A destroyable that remembers every way it was destroyed, and counts as destroyed after the
// first.
class HitRecorder final : public engine::Behaviour, public IDestroyable {
  FG_REFLECTED(HitRecorder, engine::Behaviour)

 public:
  bool IsDestroy() const override { return destroyed; }
  void set_IsDestroy(bool value) override { destroyed = value; }
  void WhenDestroy(DieType type) override {
    hits.push_back(type);
    destroyed = true;
  }

  std::vector<DieType> hits;
  bool destroyed = false;
};

}  // namespace flockguard::test

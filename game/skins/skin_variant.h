#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/framework/dispose_container.h"

namespace flockguard {

class SkinData;

// Keeps its object active exactly while its skin is the selected one.
class SkinVariant final : public engine::Behaviour {
  FG_REFLECTED(SkinVariant, engine::Behaviour)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // An object it switched off is destroyed without OnDestroy: the listener must still go.
  ~SkinVariant() override;

  std::shared_ptr<SkinData> attachedSkin;

 private:
  void Apply(const std::shared_ptr<SkinData>& selected);

  DisposeContainer subscription_;
};

}  // namespace flockguard

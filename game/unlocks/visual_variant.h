#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/framework/dispose_container.h"

namespace flockguard {

class VisualData;

// Keeps its object active exactly while its theme is the selected one.
class VisualVariant final : public engine::Behaviour {
  FG_REFLECTED(VisualVariant, engine::Behaviour)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const std::shared_ptr<VisualData>& Visual() const { return visual; }
  // Reads the selection afresh.
  bool IsUsed() const;

  std::shared_ptr<VisualData> visual;

 private:
  void Apply();

  DisposeContainer subscription_;
};

}  // namespace flockguard

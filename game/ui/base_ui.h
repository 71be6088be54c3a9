#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "game/framework/event_disposal.h"

namespace flockguard {

// A base for components that present one element of type T: Initialize runs when the
// component is created, and whatever was put in `disposal_` is undone when it is destroyed. A
// subclass declares the fields "ID" and "Element" in its own table.
template <typename T>
class BaseUI : public engine::Behaviour {
 public:
  void Awake() override { Initialize(); }
  void OnDestroy() override { disposal_.Dispose(); }

  std::string id;
  T element{};

 protected:
  BaseUI() = default;

  virtual void Initialize() = 0;

  EventDisposal disposal_;
};

}  // namespace flockguard

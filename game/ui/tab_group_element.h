#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/framework/notification.h"

namespace flockguard {

class RootProvider;

// The panel of one tab, shown and hidden through its root.
class TabGroupElement final : public engine::Behaviour {
  FG_REFLECTED(TabGroupElement, engine::Behaviour)

 public:
  void Show();
  void Hide();
  // For a close button on the panel: hides it and tells its group, which then has no active tab.
  void Close();

  Notification<TabGroupElement&>& Closed() { return closed_; }

  std::unique_ptr<RootProvider> root;

 private:
  Notification<TabGroupElement&> closed_;
};

}  // namespace flockguard

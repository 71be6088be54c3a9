#pragma once

#include "engine/core/ref.h"
#include "game/ui/base_screen.h"

namespace flockguard {

// The screen of the start-up scene, where the consent popup is shown.
class LoaderScreen final : public BaseScreen {
  FG_REFLECTED(LoaderScreen, BaseScreen)

 public:
  // Set when created; never cleared.
  static LoaderScreen* Instance() { return instance_.get(); }

  void Awake() override;

 private:
  static inline engine::Ref<LoaderScreen> instance_;
};

}  // namespace flockguard

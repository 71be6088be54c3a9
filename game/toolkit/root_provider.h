#pragma once

#include <functional>

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace engine {
class GameObject;
}

namespace flockguard {

// How a view shows and hides: at once, by fading, by a tween of its transform or through
// animation states. Held by its owner as a polymorphic field the designer picks.
class RootProvider : public engine::Reflected {
  FG_REFLECTED(RootProvider, engine::Reflected)

 public:
  using Completion = std::function<void()>;

  virtual bool IsActive() const = 0;
  // The scene object that is shown and hidden; null while the provider is not wired.
  virtual engine::GameObject* Root() const = 0;

  // Shows only a hidden root; an already shown one stays as it is and `onComplete` is not called.
  void TryEnable(Completion onComplete = {});
  // Hides only a shown root; otherwise nothing, no callback.
  void TryDisable(Completion onComplete = {});
  void ForceEnable();
  void DisableInstantly();
  // Designer-time: fills the provider's references from the owning object.
  virtual void Reset(engine::GameObject& parent);

 protected:
  virtual void Enable(Completion onComplete) = 0;
  virtual void Disable(Completion onComplete) = 0;
};

}  // namespace flockguard

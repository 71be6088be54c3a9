#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/store_problem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace flockguard {

// Keeps the player's progress going to the preference store's file while the game plays: each
// frame it lets the store try again what it could not write, and while the store still cannot keep
// values in its file it shows `banner`, with `message` saying so, over every scene. The banner
// goes once a write gets through. Put it on the object that survives scene loads.
class StoreNotice final : public engine::Behaviour {
  FG_REFLECTED(StoreNotice, engine::Behaviour)

 public:
  // The banner's words for what keeps the store from writing.
  static std::string_view MessageFor(const engine::StoreProblem& problem);

  void Awake() override;
  void Update() override;

 private:
  void Show(const engine::StoreProblem* problem);

  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::Text> message_;
};

}  // namespace flockguard

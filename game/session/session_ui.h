#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

// The level's own interface: the ability bar and the template of its buttons.
class SessionUI final : public engine::Behaviour {
  FG_REFLECTED(SessionUI, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> abilitiesContent;
  std::shared_ptr<engine::Template> abilityItemTemplate;
};

}  // namespace flockguard

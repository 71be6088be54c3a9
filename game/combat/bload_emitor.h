#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/dispose_container.h"

namespace engine {
class Template;
}

namespace flockguard {

class Damageable;

// A blood effect where it stands, unturned, at every hit its object's Damageable takes.
class BloadEmitor final : public engine::Behaviour {
  FG_REFLECTED(BloadEmitor, engine::Behaviour)

 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<engine::Template> bloadTemplate;

 private:
  engine::Ref<Damageable> damagable_;
  DisposeContainer listening_;
};

}  // namespace flockguard

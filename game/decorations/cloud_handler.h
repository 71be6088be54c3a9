#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"
#include "engine/render/particle_system.h"
#include "game/decorations/emo_type.h"

namespace flockguard {

// One emotion a cloud can show.
struct EmoContainer {
  FG_RECORD(EmoContainer)
  engine::Ref<engine::ParticleSystem> emoPart;
  EmoType emoType = EmoType::Cry;
};

// A cloud over a walker that puffs and shows one emotion, then goes.
class CloudHandler final : public engine::Behaviour {
  FG_REFLECTED(CloudHandler, engine::Behaviour)

 public:
  static constexpr float kLifetime = 5;

  // An emotion the cloud has no entry for is skipped with a warning; the cloud still puffs and
  // goes.
  void Initialize(EmoType emotion);

  engine::Ref<engine::ParticleSystem> mainParticle;
  std::vector<EmoContainer> emotions;
};

}  // namespace flockguard

/*
 * Plays a cloud's main effect together with one chosen emotion and schedules the cloud's removal.
 * Initialize does all of it in one call, looking the emotion up in the configured list.
 */
#include "game/decorations/cloud_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/enum_table.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(EmoContainer) {
  type.Field("emoPart", &EmoContainer::emoPart).Field("emoType", &EmoContainer::emoType);
}

FG_DEFINE_TYPE(CloudHandler) {
  type.Field("mainParticle", &CloudHandler::mainParticle)
      .Field("emotions", &CloudHandler::emotions);
}

void CloudHandler::Initialize(EmoType emotion) {
  if (mainParticle) mainParticle->Play();
  const EmoContainer* shown = nullptr;
  // The first entry of the wanted type wins; later duplicates are ignored.
  for (const EmoContainer& entry : emotions) {
    if (entry.emoType == emotion) {
      shown = &entry;
      break;
    }
  }
  if (shown == nullptr || !shown->emoPart) {
    engine::Log::Warning("CloudHandler on '{}': no emotion {} to show", gameObject().name(),
                         engine::EnumName(emotion));
  } else {
    // Activated before playing, so an emotion object kept inactive until now is on when its effect
    // starts.
    shown->emoPart->gameObject().SetActive(true);
    shown->emoPart->Play();
  }
  // Removes the whole object, not just this component.
  engine::Destroy(&gameObject(), kLifetime);
}

}  // namespace flockguard

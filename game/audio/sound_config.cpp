#include "game/audio/sound_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SoundContainer) {
  type.Field("Key", &SoundContainer::Key)
      .Field("Volume", &SoundContainer::Volume)
      .Field("Clips", &SoundContainer::Clips);
}

FG_DEFINE_TYPE(SoundConfig) {
  type.Field("_sounds", &SoundConfig::_sounds);
}

}  // namespace flockguard

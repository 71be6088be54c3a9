/*
 * Registers the names under which the sound table and its entries show their fields to the
 * reflection system.
 */
#include "game/audio/sound_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SoundContainer) {
  type.Field("Key", &SoundContainer::key)
      .Field("Volume", &SoundContainer::volume)
      .Field("Clips", &SoundContainer::clips);
}

FG_DEFINE_TYPE(SoundConfig) {
  type.Field("_sounds", &SoundConfig::sounds_);
}

}  // namespace flockguard

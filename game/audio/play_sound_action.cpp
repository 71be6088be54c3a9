/*
 * Passes Fire on to one of two SoundPlayer calls, picked by the notWhilePlaying flag; the clip
 * name is resolved only there.
 */
#include "game/audio/play_sound_action.h"

#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"

namespace flockguard {

FG_DEFINE_TYPE(PlaySoundAction) {
  type.Field("_clipName", &PlaySoundAction::clipName)
      .Field("_notWhilePlaying", &PlaySoundAction::notWhilePlaying);
}

void PlaySoundAction::Fire() {
  if (notWhilePlaying) {
    SoundPlayer::PlayNotPlaying(clipName);
  } else {
    SoundPlayer::PlaySoundFx(clipName);
  }
}

}  // namespace flockguard

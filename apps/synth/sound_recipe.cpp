/*
 * Turns recipes into finished buffers and gathers them in one list.
 */
#include "apps/synth/sound_recipe.h"

#include "apps/synth/effect_sounds.h"
#include "apps/synth/music_loop.h"

namespace flockguard::synth {

PcmBuffer SoundRecipe::Render() const {
  PcmBuffer out(sampleRate, seconds);
  if (compose) compose(out);
  // Must follow composing, since the loudest sample is known only then.
  out.Normalize(peak);
  return out;
}

std::vector<SoundRecipe> GameSounds() {
  std::vector<SoundRecipe> sounds = EffectSounds();
  sounds.push_back(MusicLoop());
  return sounds;
}

}  // namespace flockguard::synth

#pragma once

#include <vector>

#include "apps/synth/sound_recipe.h"

namespace flockguard::synth {

// The short effects at 44.1 kHz: two clicks, win, lose, upgrade, the finish's confetti, shot,
// enemy hit and death, and the hazards'.
std::vector<SoundRecipe> EffectSounds();

}  // namespace flockguard::synth

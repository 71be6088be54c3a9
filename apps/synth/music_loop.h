#pragma once

#include "apps/synth/sound_recipe.h"

namespace flockguard::synth {

// 16 s (eight bars at 120 beats a minute) of bass, arpeggio, melody and drums at 22.05 kHz,
// made to loop without a seam: notes that ring past the end sound again at its start.
SoundRecipe MusicLoop();

}  // namespace flockguard::synth

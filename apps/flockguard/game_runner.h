#pragma once

#include <functional>

#include "apps/flockguard/command_line.h"

namespace flockguard {

// Called after every headless frame with the number of frames played, so a test can watch a run.
using FrameObserver = std::function<void(long framesPlayed)>;

// Starts the game from scene 0 of the build list (or the scene asked for) and plays until it quits
// or, headless, until the frames are played. Returns the process exit code.
int Play(const Options& options, const FrameObserver& afterFrame = {});

// Prints every problem of the content folder; non-zero if there is any.
int Validate(const Options& options);

}  // namespace flockguard

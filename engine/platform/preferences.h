#pragma once

#include <cstdint>

#include "engine/platform/preference_store.h"

namespace engine {

// The process-wide store behind the game's static preference calls. The owner of the store keeps
// it alive while it is in use and clears it with Use(nullptr) before destroying it.
class Preferences {
 public:
  static void Use(PreferenceStore* store);
  // Null until a store is in use.
  static PreferenceStore* Current();
  // Counts the calls of Use, so that whoever keeps something read from the store knows when to
  // read it again: a store made after another one was destroyed may sit at its address.
  static std::uint64_t Generation();
};

}  // namespace engine

/*
 * Swaps a borrowed store pointer atomically and counts each swap, null included.
 */
#include "engine/platform/preferences.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<PreferenceStore*> current{nullptr};
std::atomic<std::uint64_t> generation{0};

}  // namespace

void Preferences::Use(PreferenceStore* store) {
  current.store(store);
  // Raised last, so whoever sees the new count also finds the new store.
  ++generation;
}

PreferenceStore* Preferences::Current() {
  return current.load();
}

std::uint64_t Preferences::Generation() {
  return generation.load();
}

}  // namespace engine

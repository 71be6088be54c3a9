#include "engine/platform/preferences.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<PreferenceStore*> current{nullptr};

}  // namespace

void Preferences::Use(PreferenceStore* store) {
  current.store(store);
}

PreferenceStore* Preferences::Current() {
  return current.load();
}

}  // namespace engine

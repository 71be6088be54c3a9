#include "game/audio/sound_event.h"

#include <algorithm>

namespace flockguard {

SoundEvent::Id SoundEvent::Add(std::function<void()> callback) {
  const Id id = nextId_++;
  callbacks_.emplace_back(id, std::move(callback));
  return id;
}

void SoundEvent::Remove(Id id) {
  std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

bool SoundEvent::Contains(Id id) const {
  return std::any_of(callbacks_.begin(), callbacks_.end(),
                     [id](const auto& entry) { return entry.first == id; });
}

void SoundEvent::Invoke() const {
  // A snapshot, so that callbacks may add or remove subscribers (a sound object destroying
  // itself) while the list is walked.
  const auto snapshot = callbacks_;
  for (const auto& [id, callback] : snapshot) {
    if (callback && Contains(id)) callback();
  }
}

}  // namespace flockguard

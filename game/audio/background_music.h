#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace flockguard {

// The scene object that plays the music: its AudioSource, clip and loop are designer data. It
// starts muted when music is switched off.
class BackgroundMusic : public engine::Behaviour {
  FG_REFLECTED(BackgroundMusic, engine::Behaviour)

 public:
  // The one made last, while it lives.
  static BackgroundMusic* Instance() { return instance_.get(); }

  // The AudioSource of this object; null, with a warning, when it has none.
  engine::AudioSource* audioSource() const;

  void Awake() override;

 private:
  static inline engine::Ref<BackgroundMusic> instance_;
};

}  // namespace flockguard

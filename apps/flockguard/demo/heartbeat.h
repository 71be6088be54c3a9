#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard::demo {

// Logs a line every `interval` seconds from a routine, with where its target is, and ends the
// run after `beats` lines when `quitWhenDone` is set.
class Heartbeat : public engine::Behaviour {
  FG_REFLECTED(Heartbeat, engine::Behaviour)

 public:
  void Start() override;

  float interval = 1;
  int beats = 3;
  bool quitWhenDone = false;
  std::string message = "still here";
  engine::Ref<engine::Transform> watched;

 private:
  engine::Routine Beat();
};

}  // namespace flockguard::demo

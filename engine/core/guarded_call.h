#pragma once

#include <exception>

#include "engine/core/behaviour.h"
#include "engine/log/log.h"

namespace engine {

// Runs `fn`, a callback of `behaviour` named `callback` ("Update", "OnTriggerEnter", ...). An
// exception is logged with the object and component and goes no further: one faulty component
// never stops the frame. Every module that calls into behaviours goes through here.
template <typename Fn>
void GuardedCall(Behaviour& behaviour, const char* callback, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& error) {
    Log::Error("Exception in {}.{} of '{}': {}", behaviour.GetType().name(), callback,
               behaviour.name(), error.what());
  } catch (...) {
    Log::Error("Exception in {}.{} of '{}': unknown exception", behaviour.GetType().name(),
               callback, behaviour.name());
  }
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// Lets designers raise the text key `eventName` without argument.
class CustomVoidSender : public engine::Behaviour {
  FG_REFLECTED(CustomVoidSender, engine::Behaviour)

 public:
  std::string eventName;

  void Send();
};

}  // namespace flockguard

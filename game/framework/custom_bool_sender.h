#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// Lets designers raise the text key `eventName` on the bool channel.
class CustomBoolSender : public engine::Behaviour {
  FG_REFLECTED(CustomBoolSender, engine::Behaviour)

 public:
  static constexpr bool DefaultFlag = true;

  std::string eventName;

  void Send(bool flag);
  void Send() { Send(DefaultFlag); }
};

}  // namespace flockguard

#pragma once

#include "game/events/game_event_sender.h"
#include "game/events/void_event.h"

namespace flockguard {

// Raises a VoidEvent: wire a button or a callback to Send.
class VoidSender : public GameEventSender<Void, VoidEvent> {
  FG_REFLECTED(VoidSender, engine::Behaviour)

 public:
  using GameEventSender<Void, VoidEvent>::Send;
  void Send() { Send(Void{}); }
};

}  // namespace flockguard

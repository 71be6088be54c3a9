#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// One event for an outside SDK (the publisher's, analytics): which SDK, what happened, and the
// arguments in the order the SDK's call takes them.
struct SdkEvent {
  std::string sdk;
  std::string name;
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
};

// Where SDK events go. The game uses a local JSON-lines log; tests record them.
class SdkEventSink {
 public:
  virtual ~SdkEventSink() = default;
  virtual void Send(const SdkEvent& event) = 0;
};

// The process-wide sink. Its owner keeps it alive while in use and clears it with Use(nullptr)
// before destroying it; without one, events only reach the engine log.
class SdkEvents {
 public:
  static void Use(SdkEventSink* sink);
  static SdkEventSink* Current();
  static void Send(const SdkEvent& event);
};

}  // namespace engine

/*
 * Logs each event, then passes it to the borrowed sink if one is set.
 */
#include "engine/platform/sdk_event.h"

#include "engine/log/log.h"

namespace engine {
namespace {

// A plain pointer: calls from several threads would need outside locking.
SdkEventSink* currentSink = nullptr;

}  // namespace

void SdkEvents::Use(SdkEventSink* sink) {
  currentSink = sink;
}

SdkEventSink* SdkEvents::Current() {
  return currentSink;
}

void SdkEvents::Send(const SdkEvent& event) {
  Log::Info("{} event {} {}", event.sdk, event.name, event.arguments.dump());
  if (currentSink != nullptr) currentSink->Send(event);
}

}  // namespace engine

/*
 * Turns a progression call into an event with its status as text and passes it to SdkEvents,
 * keeping nothing between calls.
 */
#include "engine/platform/analytics_sdk.h"

#include "engine/platform/sdk_event.h"

namespace engine {
namespace {

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only by a value outside the enumerators, such as one cast from 7.
  return "unknown";
}

}  // namespace

void AnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& progression01) {
  SdkEvent event{"analytics", "progression"};
  event.arguments["status"] = StatusName(status);
  event.arguments["progression01"] = progression01;
  SdkEvents::Send(event);
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/platform/local_clock.h"

namespace flockguard {

// "h:m:s" of the time left: whole hours (any number of them), then minutes and seconds without
// leading zeros; "0:0:0" once over; "infinity" without a limit.
std::string TimeLeftText(const std::optional<engine::LocalClock::Duration>& left);

}  // namespace flockguard

#pragma once

#include "game/framework/notification.h"

namespace flockguard {

// The interface's events are the framework's code-to-code notifications.
template <typename... Args>
using UiEvent = Notification<Args...>;

}  // namespace flockguard

#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One notification for the device to show at `fireTime`, local clock ticks (LocalClock). A
// notification scheduled with the id of one still pending replaces it.
struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::int64_t fireTime = 0;
};

}  // namespace engine

/*
 * Start launches one routine that waits, logs a line and repeats this `beats` times, then quits
 * the application if asked to.
 */
#include "apps/flockguard/demo/heartbeat.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"

namespace flockguard::demo {

FG_DEFINE_TYPE(Heartbeat) {
  type.Field("interval", &Heartbeat::interval)
      .Field("beats", &Heartbeat::beats)
      .Field("quitWhenDone", &Heartbeat::quitWhenDone)
      .Field("message", &Heartbeat::message)
      .Field("watched", &Heartbeat::watched);
}

void Heartbeat::Start() {
  StartRoutine(Beat());
}

engine::Routine Heartbeat::Beat() {
  for (int beat = 1; beat <= beats; ++beat) {
    // The wait comes first, so the first line appears one interval after the start.
    co_await engine::WaitSeconds(interval);
    // Without a target the line reports a zero vector.
    const engine::Vector3 facing = watched ? watched->forward() : engine::vec3::zero;
    engine::Log::Info("{} #{} at {:.2f} s; '{}' faces ({:.2f}, {:.2f}, {:.2f})", message, beat,
                      engine::Time::time(), watched ? watched->name() : "nothing", facing.x,
                      facing.y, facing.z);
  }
  // With `beats` at 0 or below the loop is skipped and this is reached at once.
  if (quitWhenDone) engine::Application::Quit();
}

}  // namespace flockguard::demo

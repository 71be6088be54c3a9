/*
 * Runs the start callback inside Init and the completion callback from a timer held in
 * `disposables_`.
 */
#include "game/toolkit/delay_trigger_provider.h"

#include "engine/reflect/type_builder.h"
#include "engine/rx/observable.h"

namespace flockguard {

FG_DEFINE_TYPE(DelayTriggerProvider) {
  type.Field("_delay", &DelayTriggerProvider::delay);
}

void DelayTriggerProvider::Init(Callback onStarted, Callback onCompleted) {
  if (onStarted) onStarted();
  engine::Observable::Timer(delay)
      .Subscribe([this, onCompleted = std::move(onCompleted)] {
        // Cleared before the callback, so a timer that the callback starts through Init isn't
        // cancelled.
        disposables_.Clear();
        if (onCompleted) onCompleted();
      })
      .AddTo(disposables_);
}

}  // namespace flockguard

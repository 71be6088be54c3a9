#include "game/toolkit/delay_trigger_provider.h"

#include "engine/reflect/type_builder.h"
#include "engine/rx/observable.h"

namespace flockguard {

FG_DEFINE_TYPE(DelayTriggerProvider) {
  type.Field("_delay", &DelayTriggerProvider::_delay);
}

void DelayTriggerProvider::Init(Callback onStarted, Callback onCompleted) {
  if (onStarted) onStarted();
  engine::Observable::Timer(_delay)
      .Subscribe([this, onCompleted = std::move(onCompleted)] {
        _disposables.Clear();
        if (onCompleted) onCompleted();
      })
      .AddTo(_disposables);
}

}  // namespace flockguard

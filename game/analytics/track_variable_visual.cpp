/*
 * Keeps the Text on the same object in step with one variable of the tracker. Start paints the
 * value already known, while the handler added in OnEnable repaints on changes; both go through
 * Show, which rebuilds the whole string.
 */
#include "game/analytics/track_variable_visual.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"

namespace flockguard {

FG_DEFINE_TYPE(TrackVariableVisual) {
  type.Field("Variable", &TrackVariableVisual::variable);
}

void TrackVariableVisual::OnEnable() {
  // Every variable raises this one notification, so the handler filters by key. It captures this
  // and must be detached in OnDisable.
  listening_ = VariableTracker::dataChange.Add([this](const VariableData& data) {
    if (data.key == variable.key) Show(data);
  });
}

void TrackVariableVisual::Start() {
  if (GetComponent<engine::Text>() == nullptr) {
    engine::Log::Warning("TrackVariableVisual on '{}' has no Text to show '{}' in",
                         gameObject().name(), variable.key);
  }
  if (auto data = VariableTracker::TryGetData(variable.key)) {
    Show(*data);
  } else {
    engine::Log::Warning("data not found! ('{}', shown on '{}')", variable.key,
                         gameObject().name());
  }
}

void TrackVariableVisual::OnDisable() {
  listening_.Invoke();
}

void TrackVariableVisual::Show(const VariableData& data) {
  engine::Text* text = GetComponent<engine::Text>();
  // Start has already warned about a missing Text, so later changes pass silently.
  if (text == nullptr) return;
  text->text = fmt::format("current:{} \nmax:{} \nall sum:{}", data.currentIntValue,
                           data.maxIntValue, data.addIntValue);
}

}  // namespace flockguard

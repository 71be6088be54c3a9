/*
 * Raises an event whenever the score is set, and has VariableTracker follow that event from
 * OnEnable to OnDisable. The token from StartTrack stands for the following, and ending it stops
 * the tracking.
 */
#include "game/analytics/track_max_score_example.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/analytics/analytics_extensions.h"
#include "game/analytics/variable_tracker.h"

namespace flockguard {

FG_DEFINE_TYPE(TrackMaxScoreExample) {
  type.Property("Score", &TrackMaxScoreExample::Score, &TrackMaxScoreExample::set_Score)
      .Method("UpdateValue", &TrackMaxScoreExample::UpdateValue)
      .Method("SaveValue", &TrackMaxScoreExample::SaveValue);
}

void TrackMaxScoreExample::set_Score(int score) {
  score_ = score;
  // Raised after the score is stored, so a handler that reads Score sees the new value. Setting
  // the same score again raises it too.
  scoreChanged.Invoke(score_);
}

void TrackMaxScoreExample::OnEnable() {
  tracking_ = VariableTracker::StartTrack(
      AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score"), score_, scoreChanged);
}

void TrackMaxScoreExample::Start() {
  engine::Log::Info("{}", AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score"));
}

void TrackMaxScoreExample::OnDisable() {
  tracking_.End();
}

void TrackMaxScoreExample::UpdateValue() {
  // Goes through the same event as a real change, so the tracker hears it only while the component
  // is enabled.
  scoreChanged.Invoke(score_);
}

void TrackMaxScoreExample::SaveValue() {
  VariableTracker::SaveAllDirty();
}

}  // namespace flockguard

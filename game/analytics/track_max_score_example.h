#pragma once

#include "engine/core/behaviour.h"
#include "game/analytics/track_token.h"
#include "game/analytics/trackable_attribute.h"
#include "game/framework/notification.h"

namespace flockguard {

// An example of a followed value: the score is tracked under its member key while the component
// is enabled, so its largest value ever is kept on the device.
class TrackMaxScoreExample final : public engine::Behaviour {
  FG_REFLECTED(TrackMaxScoreExample, engine::Behaviour)

 public:
  static constexpr TrackableAttribute scoreTracking{"Score"};

  int Score() const { return score_; }
  void set_Score(int score);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // For wiring: reports the score again, and writes what the tracker holds.
  void UpdateValue();
  void SaveValue();

  Notification<int> scoreChanged;

 private:
  int score_ = 0;
  TrackToken tracking_;
};

}  // namespace flockguard

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_behaviour.h"
#include "engine/anim/animation_pose.h"
#include "engine/anim/bound_clip.h"
#include "engine/reflect/enum_table.h"

namespace engine {

enum class QueueMode {
  CompleteOthers,  // starts once nothing else is playing
  PlayNow,         // starts fading in at once
};
FG_ENUM(QueueMode, CompleteOthers, PlayNow)

// The legacy player: clips by name, played, cross-faded or queued, blended by weight.
// A clip's name is its "name" or its file name. A clip that does not loop stops at its end,
// leaving its last values in place.
class Animation : public AnimatedBehaviour {
  FG_REFLECTED(Animation, AnimatedBehaviour)

 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;  // plays the default clip on Start

  // Adds a clip at run time (replacing one of the same name).
  void AddClip(std::shared_ptr<AnimationClip> added);
  // Plays the default clip; false when there is none.
  bool Play();
  // Stops every other clip and plays this one from its start. False for an unknown name.
  bool Play(std::string_view name);
  // Fades this clip in and every other out over `fadeLength` seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                       QueueMode mode = QueueMode::CompleteOthers);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Seconds into the clip's playback; 0 when it is not playing.
  float Time(std::string_view name) const;
  float Weight(std::string_view name) const;

  void Start() override;
  void Evaluate(float gameSeconds, float realSeconds) override;

 private:
  struct ClipState {
    std::string name;
    std::unique_ptr<BoundClip> bound;
    bool playing = false;
    double time = 0;
    double firedTo = 0;  // events up to this time have fired
    float weight = 0;
    float targetWeight = 0;
    float fadeSpeed = 0;  // weight per second; 0 jumps
  };
  struct Queued {
    std::string name;
    float fadeLength;
  };

  void Build();
  ClipState* Find(std::string_view name);
  const ClipState* Find(std::string_view name) const;
  ClipState* Known(std::string_view name, const char* caller);
  static void Restart(ClipState& state);

  bool built_ = false;
  std::vector<ClipState> states_;
  std::vector<Queued> queue_;
  AnimationPose pose_;
};

}  // namespace engine

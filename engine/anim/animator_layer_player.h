#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation_pose.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/bound_clip.h"

namespace engine {

// One layer of an Animator as it plays: the current state, a transition under way, and the
// clips bound to the animated object.
class AnimatorLayerPlayer {
 public:
  AnimatorLayerPlayer(const AnimatorLayer& layer, GameObject& root);

  // Index of the state with this short name hash; -1 if none.
  int FindState(int hash) const;
  // Jumps to `state`. A non-finite `normalizedTime` keeps the time if the state is already the
  // current one and starts it from 0 otherwise. Cancels a transition.
  void Play(int state, float normalizedTime);
  // Advances by `seconds` (already scaled by the animator's speed), takes a transition whose
  // conditions hold, fires events and adds the states' values to `pose`.
  void Step(float seconds, AnimatorParameters& parameters, AnimationPose& pose);

  AnimatorStateInfo CurrentInfo() const { return InfoOf(current_); }
  // Empty (hash 0) when no transition is under way.
  AnimatorStateInfo NextInfo() const;
  bool inTransition() const { return next_.state >= 0; }

 private:
  struct State {
    const AnimatorState* definition;
    int shortHash;
    int fullHash;
    std::unique_ptr<BoundClip> clip;
    float length;
    bool loop;
  };
  struct Edge {
    int from;  // -1 for any state
    int to;
    const AnimatorTransition* definition;
  };
  // A state being played: its time, the time it had before this step (for exit times) and the
  // time up to which its events have fired.
  struct Playhead {
    int state = -1;
    double time = 0;
    double before = 0;
    double firedTo = 0;
    void Start(double at);
  };

  AnimatorStateInfo InfoOf(const Playhead& playhead) const;
  double Normalized(const Playhead& playhead, double time) const;
  const Edge* ChooseTransition(const AnimatorParameters& parameters) const;
  bool ExitTimeReached(const AnimatorTransition& transition) const;
  void Begin(const Edge& edge);
  void Advance(Playhead& playhead, float seconds);
  void FireAndSample(Playhead& playhead, float weight, AnimationPose& pose) const;

  std::vector<State> states_;
  std::vector<Edge> edges_;
  Playhead current_;
  Playhead next_;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
};

}  // namespace engine

#include "engine/anim/animator_layer_player.h"

#include <cmath>

#include "engine/anim/animator.h"

namespace engine {
namespace {
// A state entered at a time starts just before it, so events exactly at that time fire.
constexpr double kStateEntryLead = 1e-6;
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

void AnimatorLayerPlayer::Playhead::Start(double at) {
  time = at;
  before = at - kStateEntryLead;
  firedTo = at - kStateEntryLead;
}

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorLayer& layer, GameObject& root) {
  for (const AnimatorState& state : layer.states) {
    State made{&state,
               Animator::StringToHash(state.name),
               Animator::StringToHash(layer.name + "." + state.name),
               nullptr,
               state.emptyLength,
               state.loop.value_or(false)};
    if (state.clip) {
      made.clip = std::make_unique<BoundClip>(state.clip, root);
      made.length = made.clip->length();
      made.loop = state.loop.value_or(state.clip->loop);
    }
    states_.push_back(std::move(made));
  }
  auto indexOf = [this](const std::string& name) {
    return FindState(Animator::StringToHash(name));
  };
  for (const AnimatorTransition& transition : layer.transitions) {
    const int from = transition.from == kAnyState ? -1 : indexOf(transition.from);
    edges_.push_back({from, indexOf(transition.to), &transition});
  }
  const int first = layer.defaultState.empty() ? 0 : indexOf(layer.defaultState);
  if (!states_.empty()) Play(first, 0);
}

int AnimatorLayerPlayer::FindState(int hash) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].shortHash == hash) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorLayerPlayer::Play(int state, float normalizedTime) {
  next_.state = -1;
  if (!std::isfinite(normalizedTime)) {
    if (state == current_.state) return;
    normalizedTime = 0;
  }
  current_.state = state;
  current_.Start(static_cast<double>(normalizedTime) *
                 states_[static_cast<std::size_t>(state)].length);
}

double AnimatorLayerPlayer::Normalized(const Playhead& playhead, double time) const {
  const float length = states_[static_cast<std::size_t>(playhead.state)].length;
  return length > 0 ? time / length : 0;
}

AnimatorStateInfo AnimatorLayerPlayer::InfoOf(const Playhead& playhead) const {
  if (playhead.state < 0) return {};
  const State& state = states_[static_cast<std::size_t>(playhead.state)];
  return {state.shortHash,
          state.fullHash,
          static_cast<float>(Normalized(playhead, playhead.time)),
          state.length,
          state.definition->speed,
          state.loop};
}

AnimatorStateInfo AnimatorLayerPlayer::NextInfo() const {
  return InfoOf(next_);
}

bool AnimatorLayerPlayer::ExitTimeReached(const AnimatorTransition& transition) const {
  const State& state = states_[static_cast<std::size_t>(current_.state)];
  const double now = Normalized(current_, current_.time);
  if (!state.loop || transition.exitTime >= 1) return now >= transition.exitTime;
  // A looping state passes the exit point once per loop.
  const double before = Normalized(current_, current_.before);
  return std::floor(now - transition.exitTime) > std::floor(before - transition.exitTime);
}

const AnimatorLayerPlayer::Edge* AnimatorLayerPlayer::ChooseTransition(
    const AnimatorParameters& parameters) const {
  // Transitions from any state come first, then the current state's, each in file order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Edge& edge : edges_) {
      const bool fromAny = edge.from < 0;
      if (fromAny != (pass == 0)) continue;
      if (!fromAny && edge.from != current_.state) continue;
      const AnimatorTransition& transition = *edge.definition;
      if (fromAny && edge.to == current_.state && !transition.canTransitionToSelf) continue;
      if (transition.hasExitTime && !ExitTimeReached(transition)) continue;
      const bool holds =
          std::all_of(transition.conditions.begin(), transition.conditions.end(),
                      [&](const AnimatorCondition& c) { return parameters.Holds(c); });
      // A transition with neither conditions nor exit time would fire every frame.
      if (holds && (transition.hasExitTime || !transition.conditions.empty())) return &edge;
    }
  }
  return nullptr;
}

void AnimatorLayerPlayer::Begin(const Edge& edge) {
  const AnimatorTransition& transition = *edge.definition;
  const double start = transition.offset * states_[static_cast<std::size_t>(edge.to)].length;
  if (transition.duration > 0) {
    next_.state = edge.to;
    next_.Start(start);
    blendElapsed_ = 0;
    blendDuration_ = transition.duration;
  } else {
    current_.state = edge.to;
    current_.Start(start);
    next_.state = -1;
  }
}

void AnimatorLayerPlayer::Advance(Playhead& playhead, float seconds) {
  playhead.before = playhead.time;
  playhead.time += static_cast<double>(seconds) *
                   states_[static_cast<std::size_t>(playhead.state)].definition->speed;
}

void AnimatorLayerPlayer::FireAndSample(Playhead& playhead, float weight,
                                        AnimationPose& pose) const {
  const State& state = states_[static_cast<std::size_t>(playhead.state)];
  if (!state.clip) return;
  state.clip->FireEvents(playhead.firedTo, playhead.time, state.loop);
  playhead.firedTo = playhead.time;
  double time = playhead.time;
  if (state.loop && state.length > 0) time = std::fmod(time, static_cast<double>(state.length));
  state.clip->Sample(static_cast<float>(time), pose, weight);
}

void AnimatorLayerPlayer::Step(float seconds, AnimatorParameters& parameters, AnimationPose& pose) {
  if (current_.state < 0) return;
  Advance(current_, seconds);
  if (next_.state >= 0) {
    Advance(next_, seconds);
    blendElapsed_ += seconds;
  } else if (const Edge* edge = ChooseTransition(parameters)) {
    parameters.Consume(edge->definition->conditions);
    Begin(*edge);
  }
  float blend = 0;
  if (next_.state >= 0) blend = std::min(blendElapsed_ / blendDuration_, 1.0f);
  FireAndSample(current_, 1 - blend, pose);
  if (next_.state >= 0) FireAndSample(next_, blend, pose);
  if (next_.state >= 0 && blend >= 1) {
    current_ = next_;
    next_.state = -1;
  }
}

}  // namespace engine

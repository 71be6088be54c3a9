/*
 * Plays named clips on one object and blends them by weight. Play, CrossFade and Stop set up
 * flags, times and weights, and Evaluate carries them out: it advances the playing states, fires
 * their events, samples them into one shared pose, applies that once, then retires finished clips
 * and starts the next queued one. The states are built from the public clip fields on first need.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {
// Entering a clip starts just before its start, so events at time 0 fire.
constexpr double kClipEntryLead = 1e-6;
}  // namespace

FG_DEFINE_TYPE(Animation) {
  type.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::Build() {
  if (built_) return;
  // Set before the loop because AddClip calls Build again. Later changes to clip or clips are not
  // picked up; AddClip is the way in after this.
  built_ = true;
  std::vector<std::shared_ptr<AnimationClip>> all = clips;
  if (clip && std::find(all.begin(), all.end(), clip) == all.end()) all.insert(all.begin(), clip);
  for (auto& each : all) {
    if (each) AddClip(each);
  }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
  if (!added) return;
  Build();
  ClipState state;
  state.name = added->displayName();
  state.bound = std::make_unique<BoundClip>(std::move(added), gameObject());
  // The replacement is a fresh state, so a clip of that name that was playing stops.
  if (ClipState* existing = Find(state.name)) {
    *existing = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
}

// The pointer leads into states_, so adding a clip can invalidate it.
Animation::ClipState* Animation::Find(std::string_view name) {
  Build();
  auto found = std::find_if(states_.begin(), states_.end(),
                            [&](const ClipState& s) { return s.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

// Cannot build, so it finds nothing until a non-const call has built the states.
const Animation::ClipState* Animation::Find(std::string_view name) const {
  auto found = std::find_if(states_.begin(), states_.end(),
                            [&](const ClipState& s) { return s.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

Animation::ClipState* Animation::Known(std::string_view name, const char* caller) {
  ClipState* state = Find(name);
  if (state == nullptr)
    Log::Warning("Animation on '{}': {} names no clip '{}'", this->name(), caller, name);
  return state;
}

void Animation::Restart(ClipState& state) {
  state.playing = true;
  state.time = 0;
  state.firedTo = -kClipEntryLead;
}

bool Animation::Play() {
  if (!clip) return false;
  return Play(clip->displayName());
}

bool Animation::Play(std::string_view name) {
  ClipState* chosen = Known(name, "Play");
  if (chosen == nullptr) return false;
  // Resets the chosen clip too, so playing it again starts it over. The queue is kept.
  for (ClipState& state : states_) {
    state.playing = false;
    state.weight = state.targetWeight = 0;
  }
  Restart(*chosen);
  chosen->weight = chosen->targetWeight = 1;
  chosen->fadeSpeed = 0;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  ClipState* chosen = Known(name, "CrossFade");
  if (chosen == nullptr) return;
  // A fade of 0.25 seconds gives 4 per second; zero or less gives 0, which makes Evaluate jump to
  // the target.
  const float speed = fadeLength > 0 ? 1 / fadeLength : 0;
  for (ClipState& state : states_) {
    if (&state == chosen || !state.playing) continue;
    state.targetWeight = 0;
    state.fadeSpeed = speed;
  }
  // A clip already playing keeps its time and weight and only heads back to full weight.
  if (!chosen->playing) {
    Restart(*chosen);
    chosen->weight = 0;
  }
  chosen->targetWeight = 1;
  chosen->fadeSpeed = speed;
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode) {
  // Checked now, so an unknown name never enters the queue.
  if (Known(name, "CrossFadeQueued") == nullptr) return;
  if (mode == QueueMode::PlayNow || !isPlaying()) {
    CrossFade(name, fadeLength);
    return;
  }
  queue_.push_back({std::string(name), fadeLength});
}

void Animation::Stop() {
  for (ClipState& state : states_)
    state.playing = false;
  queue_.clear();
}

void Animation::Stop(std::string_view name) {
  // Leaves the queue alone: if nothing else plays, the next Evaluate starts the first queued clip.
  if (ClipState* state = Known(name, "Stop")) state->playing = false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const ClipState* state = Find(name);
  return state != nullptr && state->playing;
}

float Animation::Time(std::string_view name) const {
  const ClipState* state = Find(name);
  return state != nullptr && state->playing ? static_cast<float>(state->time) : 0.0f;
}

float Animation::Weight(std::string_view name) const {
  const ClipState* state = Find(name);
  return state != nullptr && state->playing ? state->weight : 0.0f;
}

void Animation::Start() {
  Build();
  if (playAutomatically && clip) Play();
}

void Animation::Evaluate(float gameSeconds, float) {
  Build();
  for (ClipState& state : states_) {
    if (!state.playing) continue;
    state.time += gameSeconds;
    if (state.fadeSpeed <= 0) {
      state.weight = state.targetWeight;
    } else if (state.weight < state.targetWeight) {
      state.weight = std::min(state.targetWeight, state.weight + state.fadeSpeed * gameSeconds);
    } else {
      state.weight = std::max(state.targetWeight, state.weight - state.fadeSpeed * gameSeconds);
    }
  }
  // Events may start or stop clips; they act on the states after this pass.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    ClipState& state = states_[i];
    if (!state.playing) continue;
    const BoundClip& bound = *state.bound;
    const bool loop = bound.clip().loop;
    state.bound->FireEvents(state.firedTo, state.time, loop);
    state.firedTo = state.time;
    double time = state.time;
    // state.time keeps growing across loops, and only the sampling time wraps: 5 seconds into a
    // 2-second loop samples at 1. The length test avoids a remainder by zero, which is NaN.
    if (loop && bound.length() > 0) time = std::fmod(time, static_cast<double>(bound.length()));
    bound.Sample(static_cast<float>(time), pose_, state.weight);
  }
  pose_.Apply();
  for (ClipState& state : states_) {
    if (!state.playing) continue;
    // Tested after the pose is applied, so a clip still contributes in the frame it ends.
    const bool ended = !state.bound->clip().loop && state.time >= state.bound->length();
    // A clip just fading in also has weight 0, but its target is 1, so it is not stopped.
    const bool fadedOut = state.targetWeight == 0 && state.weight <= 0;
    if (ended || fadedOut) state.playing = false;
  }
  if (!queue_.empty() && !isPlaying()) {
    // Copied because the erase destroys the entry. The clip starts at time 0 and is first sampled
    // in the next Evaluate.
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    CrossFade(next.name, next.fadeLength);
  }
}

}  // namespace engine

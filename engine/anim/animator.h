#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animated_behaviour.h"
#include "engine/anim/animation_pose.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_layer_player.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/animator_state_info.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
FG_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

// Plays an AnimatorController on its object: states with clips, transitions on parameters,
// events calling methods of the object's behaviours. Evaluated by the AnimationSystem in
// FrameStage::Animation.
// A controller with problems (see AnimatorController::Problems) is refused with an error each and
// plays nothing; unknown parameters and states are warned about and ignored.
class Animator : public AnimatedBehaviour {
  FG_REFLECTED(Animator, AnimatedBehaviour)

 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // FNV-1a (32 bits) of the name, as an int: stable across runs and platforms.
  static int StringToHash(std::string_view name);

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  bool GetBool(std::string_view name) { return GetBool(StringToHash(name)); }
  bool GetBool(int hash);
  int GetInteger(std::string_view name) { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash);
  float GetFloat(std::string_view name) { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash);

  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  // `layer` -1 searches every layer. The default time keeps a state that is already playing where
  // it is and starts another from 0; 0 restarts it.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);
  int layerCount();
  bool HasState(int layer, int stateHash);

  void Evaluate(float gameSeconds, float realSeconds) override;

 private:
  // Builds the players when the controller changed (or was never built); false if none plays.
  bool Ready();
  AnimatorParameters::Value* Parameter(int hash, AnimatorParameterType type, const char* caller);
  AnimatorLayerPlayer* Layer(int layer, const char* caller);

  const AnimatorController* built_ = nullptr;
  bool evaluating_ = false;  // a controller swapped by an event is taken up next frame
  std::vector<std::unique_ptr<AnimatorLayerPlayer>> layers_;
  AnimatorParameters parameters_;
  AnimationPose pose_;
};

}  // namespace engine

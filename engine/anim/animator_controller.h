#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/enum_table.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };
FG_ENUM(AnimatorParameterType, Trigger, Bool, Int, Float)

struct AnimatorParameter {
  FG_RECORD(AnimatorParameter)
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0;
};

// If and IfNot test bools and triggers; the others compare ints and floats with `threshold`.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
FG_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
  FG_RECORD(AnimatorCondition)
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  FG_RECORD(AnimatorState)
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // none: an empty state of `emptyLength` seconds
  float speed = 1;
  std::optional<bool> loop;  // unset: the clip's own setting
  float emptyLength = 1;
};

// The "from" of a transition that may start in any state.
inline constexpr const char* kAnyState = "Any State";

// Taken when every condition holds (and, with an exit time, once the source state's normalised
// time reaches `exitTime`; for a looping source below 1, each loop as it passes that point).
// Triggers tested by the conditions are consumed when it is taken. Blends over `duration`
// seconds, starting the destination at `offset` (normalised).
struct AnimatorTransition {
  FG_RECORD(AnimatorTransition)
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  float offset = 0;
  // From "Any State" into the state already playing.
  bool canTransitionToSelf = false;
};

struct AnimatorLayer {
  FG_RECORD(AnimatorLayer)
  std::string name = "Base Layer";
  std::string defaultState;  // "" for the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

// The states, transitions and parameters an Animator plays. Loaded from JSON:
//
//   {"$type": "AnimatorController",
//    "parameters": [{"name": "Jump", "type": "Trigger"},
//                   {"name": "Speed", "type": "Float", "defaultFloat": 0}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": {"$asset": "anim/idle.json"}},
//                 {"name": "Jump", "clip": {"$asset": "anim/jump.json"}, "speed": 1.5,
//                  "loop": false}],
//      "transitions": [
//        {"from": "Any State", "to": "Jump",
//         "conditions": [{"parameter": "Jump", "mode": "If"}], "duration": 0.1},
//        {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1,
//         "duration": 0.2}]}]}
//
// `Problems()` lists what does not fit together (unknown states and parameters, conditions that
// do not suit their parameter); an Animator refuses such a controller with those messages.
class AnimatorController : public Asset {
  FG_REFLECTED(AnimatorController, Asset)

 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorParameter* FindParameter(std::string_view name) const;
  // Each message names the layer, transition and what is wrong.
  std::vector<std::string> Problems() const;
};

}  // namespace engine

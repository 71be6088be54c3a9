/*
 * Describes the controller's records to the reflection system and checks that a loaded controller
 * is consistent. Records refer to each other by name, so nothing ties a transition to its states
 * or a condition to its parameter until Problems looks the names up. Animator builds its players
 * only when that list is empty.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(AnimatorParameter) {
  type.Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultBool", &AnimatorParameter::defaultBool)
      .Field("defaultInt", &AnimatorParameter::defaultInt)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat);
}

FG_DEFINE_TYPE(AnimatorCondition) {
  type.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

FG_DEFINE_TYPE(AnimatorState) {
  type.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("loop", &AnimatorState::loop)
      .Field("emptyLength", &AnimatorState::emptyLength);
}

FG_DEFINE_TYPE(AnimatorTransition) {
  type.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration)
      .Field("offset", &AnimatorTransition::offset)
      .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

FG_DEFINE_TYPE(AnimatorLayer) {
  type.Field("name", &AnimatorLayer::name)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("states", &AnimatorLayer::states)
      .Field("transitions", &AnimatorLayer::transitions);
}

FG_DEFINE_TYPE(AnimatorController) {
  type.Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers);
}

// Returns the first match, or null. The pointer leads into the parameters vector and is invalid
// once that vector is reallocated.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  auto found = std::find_if(parameters.begin(), parameters.end(),
                            [&](const AnimatorParameter& p) { return p.name == name; });
  return found == parameters.end() ? nullptr : &*found;
}

namespace {

bool HasState(const AnimatorLayer& layer, std::string_view name) {
  return std::any_of(layer.states.begin(), layer.states.end(),
                     [&](const AnimatorState& s) { return s.name == name; });
}

// If and IfNot need a Bool or Trigger. A Float takes only Greater and Less, while an Int takes all
// four comparisons.
bool ModeSuits(ConditionMode mode, AnimatorParameterType type) {
  const bool truth = mode == ConditionMode::If || mode == ConditionMode::IfNot;
  const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  if (truth) return flag;
  if (type == AnimatorParameterType::Float)
    return mode == ConditionMode::Greater || mode == ConditionMode::Less;
  // Only the comparing modes get this far, so an Int passes and a Bool or Trigger fails.
  return !flag;
}

}  // namespace

// Gathers every problem instead of stopping at the first, so an author can mend a file in one go.
// An empty result means the controller can be played.
std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  for (std::size_t p = 0; p < parameters.size(); ++p) {
    // Compares with earlier entries only, so a pair is reported once, at the later index. A name
    // declared three times gives three messages: one at the second entry and two at the third.
    for (std::size_t q = 0; q < p; ++q) {
      if (parameters[q].name == parameters[p].name)
        problems.push_back(
            fmt::format("parameters[{}]: '{}' is declared twice", p, parameters[p].name));
    }
  }
  // Together with the refusal in Animator::Ready, this ensures that an accepted controller has at
  // least one player.
  if (layers.empty()) problems.emplace_back("layers: a controller needs at least one layer");
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const AnimatorLayer& layer = layers[l];
    // The prefixes build up a path to the fault, such as "layers[0] ('Base
    // Layer').transitions[1].conditions[0]: no parameter 'Jump'".
    const std::string where = fmt::format("layers[{}] ('{}')", l, layer.name);
    if (layer.states.empty()) problems.push_back(where + ": the layer has no state");
    // An empty default is allowed and not looked up; a layer with no states at all is reported by
    // the check above.
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
      problems.push_back(fmt::format("{}: default state '{}' is not a state of the layer", where,
                                     layer.defaultState));
    for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
      const AnimatorTransition& transition = layer.transitions[t];
      const std::string at = fmt::format("{}.transitions[{}]", where, t);
      // The any-state name is accepted only as a source. The destination below must be a real
      // state of the same layer, so transitions cannot cross layers.
      if (transition.from != kAnyState && !HasState(layer, transition.from))
        problems.push_back(
            fmt::format("{}: from '{}' is no state (nor \"{}\")", at, transition.from, kAnyState));
      if (!HasState(layer, transition.to))
        problems.push_back(fmt::format("{}: to '{}' is no state", at, transition.to));
      for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
        const AnimatorCondition& condition = transition.conditions[c];
        const AnimatorParameter* parameter = FindParameter(condition.parameter);
        // The null test must come first, as ModeSuits needs the parameter's type. An unknown
        // parameter therefore gives one message, not two.
        if (parameter == nullptr) {
          problems.push_back(
              fmt::format("{}.conditions[{}]: no parameter '{}'", at, c, condition.parameter));
        } else if (!ModeSuits(condition.mode, parameter->type)) {
          problems.push_back(
              fmt::format("{}.conditions[{}]: {} does not apply to {} parameter '{}'", at, c,
                          EnumName(condition.mode), EnumName(parameter->type), parameter->name));
        }
      }
    }
  }
  return problems;
}

}  // namespace engine

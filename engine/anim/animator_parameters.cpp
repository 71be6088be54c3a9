#include "engine/anim/animator_parameters.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>& declared) {
  values_.clear();
  for (const AnimatorParameter& p : declared) {
    values_.push_back({p.name, Animator::StringToHash(p.name), p.type,
                       p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultInt,
                       p.defaultFloat});
  }
}

AnimatorParameters::Value* AnimatorParameters::Find(int hash) {
  auto found = std::find_if(values_.begin(), values_.end(),
                            [hash](const Value& v) { return v.hash == hash; });
  return found == values_.end() ? nullptr : &*found;
}

const AnimatorParameters::Value* AnimatorParameters::Find(int hash) const {
  return const_cast<AnimatorParameters*>(this)->Find(hash);
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
  const Value* value = Find(Animator::StringToHash(condition.parameter));
  if (value == nullptr) return false;
  const float number = value->type == AnimatorParameterType::Int
                           ? static_cast<float>(value->integer)
                           : value->number;
  switch (condition.mode) {
    case ConditionMode::If:
      return value->flag;
    case ConditionMode::IfNot:
      return !value->flag;
    case ConditionMode::Greater:
      return number > condition.threshold;
    case ConditionMode::Less:
      return number < condition.threshold;
    case ConditionMode::Equals:
      return number == condition.threshold;
    case ConditionMode::NotEqual:
      return number != condition.threshold;
  }
  return false;
}

void AnimatorParameters::Consume(const std::vector<AnimatorCondition>& conditions) {
  for (const AnimatorCondition& condition : conditions) {
    Value* value = Find(Animator::StringToHash(condition.parameter));
    if (value != nullptr && value->type == AnimatorParameterType::Trigger) value->flag = false;
  }
}

}  // namespace engine

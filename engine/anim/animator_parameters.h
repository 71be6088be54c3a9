#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

// The live values of a controller's parameters, found by name hash.
class AnimatorParameters {
 public:
  struct Value {
    std::string name;
    int hash;
    AnimatorParameterType type;
    bool flag = false;  // bools and triggers
    int integer = 0;
    float number = 0;
  };

  void Reset(const std::vector<AnimatorParameter>& declared);
  // Null when no parameter has this hash.
  Value* Find(int hash);
  const Value* Find(int hash) const;

  bool Holds(const AnimatorCondition& condition) const;
  // Clears the triggers the conditions test.
  void Consume(const std::vector<AnimatorCondition>& conditions);

 private:
  std::vector<Value> values_;
};

}  // namespace engine

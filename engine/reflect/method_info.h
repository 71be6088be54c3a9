#pragma once

#include <string>

#include "engine/reflect/argument.h"
#include "engine/reflect/type_info.h"

namespace engine {

// The outcome of calling a method by name; `reason` says why it was refused.
struct InvokeResult {
  bool ok = false;
  std::string reason;

  static InvokeResult Success() { return {true, {}}; }
  static InvokeResult Refused(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

// A method designers may wire to a callback by name, taking no argument or one. Made by
// TypeBuilder::Method.
class MethodInfo {
 public:
  // `parameterType` is the class an Object parameter points to (null: any reflected object).
  MethodInfo(std::string name, const TypeInfo& owner, ArgumentKind parameter,
             const TypeInfo* parameterType)
      : name_(std::move(name)),
        owner_(owner),
        parameter_(parameter),
        parameterType_(parameterType) {}
  virtual ~MethodInfo() = default;
  MethodInfo(const MethodInfo&) = delete;
  MethodInfo& operator=(const MethodInfo&) = delete;

  const std::string& name() const { return name_; }
  const TypeInfo& owner() const { return owner_; }
  ArgumentKind parameter() const { return parameter_; }
  const TypeInfo* parameterType() const { return parameterType_; }
  // For listings: "Fire()", "SetSpeed(float)", "Follow(Creature)".
  std::string signature() const;

  // Refused when `target` is not an owner(), or `argument` is not of the parameter's kind (an int
  // is taken for a float; an object must be of parameterType(), null is allowed).
  InvokeResult Invoke(Reflected& target, const Argument& argument) const;

 protected:
  // `argument` already holds the parameter's kind.
  virtual void Call(Reflected& target, const Argument& argument) const = 0;

 private:
  std::string name_;
  const TypeInfo& owner_;
  ArgumentKind parameter_;
  const TypeInfo* parameterType_;
};

}  // namespace engine

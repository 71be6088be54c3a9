/*
 * Checks a by-name call before it happens and formats a method's signature for listings. Invoke
 * tests the target's type, then the argument's kind, then the class of an object argument, and
 * turns a mismatch into a refused result with its reason. The virtual Call runs only once these
 * pass, so it can take the argument's kind for granted.
 */
#include "engine/reflect/method_info.h"

#include <fmt/format.h>

namespace engine {

std::string MethodInfo::signature() const {
  if (parameter_ == ArgumentKind::None) return name_ + "()";
  if (parameter_ == ArgumentKind::Object && parameterType_ != nullptr) {
    return fmt::format("{}({})", name_, parameterType_->name());
  }
  return fmt::format("{}({})", name_, ToString(parameter_));
}

InvokeResult MethodInfo::Invoke(Reflected& target, const Argument& argument) const {
  if (!target.GetType().IsA(owner_)) {
    return InvokeResult::Refused(fmt::format("{} is a method of {}, not of {}", name_,
                                             owner_.name(), target.GetType().name()));
  }
  const ArgumentKind given = KindOf(argument);
  // The only conversion made: an Int 3 reaches Call as 3.0f, because Call expects the parameter's
  // own kind. A Float given for an Int is refused below.
  if (parameter_ == ArgumentKind::Float && given == ArgumentKind::Int) {
    Call(target, static_cast<float>(std::get<int>(argument)));
    return InvokeResult::Success();
  }
  if (given != parameter_) {
    if (parameter_ == ArgumentKind::None) {
      return InvokeResult::Refused(fmt::format("{}.{} takes no argument, given a {}", owner_.name(),
                                               name_, ToString(given)));
    }
    return InvokeResult::Refused(fmt::format(
        "{}.{} takes a {} argument, given {}", owner_.name(), name_, ToString(parameter_),
        given == ArgumentKind::None ? std::string("none") : "a " + std::string(ToString(given))));
  }
  if (given == ArgumentKind::Object && parameterType_ != nullptr) {
    const Reflected* object = std::get<Reflected*>(argument);
    // Null has no type to test, so it passes and the method itself receives it.
    if (object != nullptr && !object->GetType().IsA(*parameterType_)) {
      return InvokeResult::Refused(fmt::format("{}.{} takes a {}, given a {}", owner_.name(), name_,
                                               parameterType_->name(), object->GetType().name()));
    }
  }
  Call(target, argument);
  return InvokeResult::Success();
}

}  // namespace engine

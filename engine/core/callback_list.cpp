/*
 * Runs the calls wired to an event and then the listeners added by code, each under its own
 * exception guard so that one failure doesn't stop the rest. A wired call is resolved anew on each
 * run: the target's handle is checked, a receiver with the named method is looked up, and the
 * argument is chosen. Only the wired calls are read from and written to JSON; listeners exist only
 * at run time.
 */
#include "engine/core/callback_list.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/invoke_method.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {

// The target itself, or for a game object the first of its components that has the method.
Reflected* Receiver(Object& target, const std::string& method) {
  // The target's own method wins over one of the same name on a component; among components, the
  // earliest in the list wins.
  if (target.GetType().FindMethod(method) != nullptr) return &target;
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
      Component& component = object->componentAt(i);
      if (component.GetType().FindMethod(method) != nullptr) return &component;
    }
  }
  return nullptr;
}

void Call(const Callback& callback, const Argument& dynamic) {
  Object* target = callback.target.get();
  if (target == nullptr) {
    Log::Warning("Callback '{}' skipped: its target is gone or was never set", callback.method);
    return;
  }
  Reflected* receiver = Receiver(*target, callback.method);
  if (receiver == nullptr) {
    Log::Warning("Callback '{}' skipped: '{}' ({}) has no such method", callback.method,
                 target->name(), target->GetType().name());
    return;
  }
  // The event's own argument goes only to methods that take one and were wired without one.
  const MethodInfo& method = *receiver->GetType().FindMethod(callback.method);
  const bool ownArgument = KindOf(callback.argument) != ArgumentKind::None;
  const bool takesArgument = method.parameter() != ArgumentKind::None;
  // A call wired with false passes false even if the event sends true. One wired without an
  // argument gets the event's true if its method takes a parameter, and the empty argument
  // otherwise.
  const Argument& argument = ownArgument || !takesArgument ? callback.argument : dynamic;
  if (InvokeResult result = method.Invoke(*receiver, argument); !result) {
    Log::Warning("Callback '{}' on '{}' failed: {}", callback.method, target->name(),
                 result.reason);
  }
}

}  // namespace

FG_DEFINE_TYPE(Callback) {
  type.Field("target", &Callback::target)
      .Field("method", &Callback::method)
      .Field("argument", &Callback::argument);
}

int CallbackList::AddListener(std::function<void(const Argument&)> listener) {
  // Ids count up and are not reused after a removal, so an old id can't remove a newer listener.
  const int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void CallbackList::RemoveListener(int id) {
  // An unknown or already removed id matches nothing and is harmless.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CallbackList::Invoke(const Argument& dynamic) const {
  // Callbacks may change this list (a listener removing itself); work on a copy.
  const auto wired = callbacks;
  // A listener removed during this run is still called once more, and one added during it waits
  // for the next Invoke.
  const auto listeners = listeners_;
  for (const Callback& callback : wired) {
    try {
      Call(callback, dynamic);
    } catch (const std::exception& error) {
      Log::Error("Exception in callback '{}': {}", callback.method, error.what());
    }
  }
  for (const auto& [id, listener] : listeners) {
    try {
      listener(dynamic);
    } catch (const std::exception& error) {
      Log::Error("Exception in a callback listener: {}", error.what());
    }
  }
}

bool FieldCodec<CallbackList>::Read(const Json& json, CallbackList& value, ReadContext& context) {
  // Listeners already added to `value` stay in place, as only the wired list is passed on.
  return FieldCodec<std::vector<Callback>>::Read(json, value.callbacks, context);
}

Json FieldCodec<CallbackList>::Write(const CallbackList& value, WriteContext& context) {
  return FieldCodec<std::vector<Callback>>::Write(value.callbacks, context);
}

}  // namespace engine

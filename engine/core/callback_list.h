#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/reflect/argument.h"
#include "engine/reflect/field_codec.h"
#include "engine/reflect/json.h"

namespace engine {

// One designer-wired call: a method registered by name in the target's field table, with an
// optional argument. A game object target also offers the methods of its components.
struct Callback {
  FG_RECORD(Callback)

 public:
  Ref<Object> target;
  std::string method;
  Argument argument;
};

// The callbacks designers wire to an event, plus listeners code adds. Stored as a JSON array:
// [{"target": {"$ref": "door"}, "method": "Open"}, {"target": ..., "method": "SetActive",
// "argument": false}].
class CallbackList {
 public:
  std::vector<Callback> callbacks;

  int AddListener(std::function<void(const Argument&)> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }

  // Calls every wired callback, then every listener. `dynamic` stands in for the argument of
  // callbacks wired without one. A gone target, an unknown method or an exception is logged and
  // the rest still run.
  void Invoke(const Argument& dynamic = {}) const;

 private:
  std::vector<std::pair<int, std::function<void(const Argument&)>>> listeners_;
  int nextListener_ = 1;
};

template <>
struct FieldCodec<CallbackList> {
  static std::string TypeName() { return "callbacks"; }
  static bool Read(const Json& json, CallbackList& value, ReadContext& context);
  static Json Write(const CallbackList& value, WriteContext& context);
};

}  // namespace engine

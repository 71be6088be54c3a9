#pragma once

#include <any>
#include <type_traits>
#include <vector>

#include "game/framework/event_callback.h"
#include "game/framework/keyed_event.h"

namespace flockguard {

// The values of an array event, each of any kind.
using ObjectArgs = std::vector<std::any>;

using ObjectArgsCallback = EventCallback<const ObjectArgs&>;
using DynamicArgCallback = EventCallback<const std::any&>;
using DynamicArgsCallback = EventCallback<const ObjectArgs&>;

// The bus's tables, one class per kind of callback, so that the same key in two of them names
// two unrelated events.
class SingleEvent final : public KeyedEvent<> {};
template <typename T>
class GenericEvent final : public KeyedEvent<const T&> {};
class ObjectArgsEvent final : public KeyedEvent<const ObjectArgs&> {};
class DynamicArgEvent final : public KeyedEvent<const std::any&> {};
class DynamicArgsEvent final : public KeyedEvent<const ObjectArgs&> {};

// A callable taking one value of any kind could take an array as well (an array is a value too);
// such a callable goes to the one-value channel, and only one that takes nothing but an array
// goes to the array channel.
template <typename F>
concept DynamicArgListener = std::is_invocable_v < std::decay_t<F>
&, const std::any& > ;
template <typename F>
concept DynamicArgsListener =
    !DynamicArgListener<F> && std::is_invocable_v<std::decay_t<F>&, const ObjectArgs&>;

}  // namespace flockguard

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace flockguard {

template <typename... Args>
class EventCallback;

template <typename T>
inline constexpr bool kIsEventCallback = false;
template <typename... Args>
inline constexpr bool kIsEventCallback<EventCallback<Args...>> = true;

template <typename... Args>
class KeyedEvent;

// A callback the event bus keeps in its lists, with an identity so that it can be removed again:
// - one made from a function object (a lambda) equals only its own copies;
// - one made from a plain function equals every other made from that function;
// - one made with Bind equals every other made from the same target and member function.
// Copies share the callable, so a copy can be handed to Remove later. An empty callback is
// skipped when raised.
template <typename... Args>
class EventCallback {
 public:
  EventCallback() = default;

  template <typename F>
  requires(!kIsEventCallback<F> && std::is_invocable_v<F&, Args...>)
      EventCallback(F function)  // implicit, so that a lambda is passed as it is
      : callable_(MakeCallable(std::move(function))) {}

  template <typename C, typename Method>
  requires std::is_member_function_pointer_v<Method>
  static EventCallback Bind(C& target, Method method) {
    EventCallback callback;
    callback.callable_ = std::make_shared<BoundMember<C, Method>>(target, method);
    return callback;
  }

  void operator()(Args... args) const {
    if (callable_) callable_->Call(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return callable_ != nullptr; }

  friend bool operator==(const EventCallback& a, const EventCallback& b) {
    if (a.callable_ == b.callable_) return true;
    return a.callable_ && b.callable_ && a.callable_->SameAs(*b.callable_);
  }

 private:
  friend class KeyedEvent<Args...>;

  class Callable {
   public:
    virtual ~Callable() = default;
    virtual void Call(Args... args) = 0;
    virtual bool SameAs(const Callable& other) const = 0;
  };

  template <typename F>
  class FunctionObject final : public Callable {
   public:
    explicit FunctionObject(F function) : function_(std::move(function)) {}
    void Call(Args... args) override { std::invoke(function_, std::forward<Args>(args)...); }
    bool SameAs(const Callable& other) const override { return &other == this; }

   private:
    F function_;
  };

  template <typename Pointer>
  class PlainFunction final : public Callable {
   public:
    explicit PlainFunction(Pointer function) : function_(function) {}
    void Call(Args... args) override { function_(std::forward<Args>(args)...); }
    bool SameAs(const Callable& other) const override {
      const auto* same = dynamic_cast<const PlainFunction*>(&other);
      return same != nullptr && same->function_ == function_;
    }

   private:
    Pointer function_;
  };

  template <typename C, typename Method>
  class BoundMember final : public Callable {
   public:
    BoundMember(C& target, Method method) : target_(&target), method_(method) {}
    void Call(Args... args) override {
      std::invoke(method_, *target_, std::forward<Args>(args)...);
    }
    bool SameAs(const Callable& other) const override {
      const auto* same = dynamic_cast<const BoundMember*>(&other);
      return same != nullptr && same->target_ == target_ && same->method_ == method_;
    }

   private:
    C* target_;
    Method method_;
  };

  template <typename F>
  static std::shared_ptr<Callable> MakeCallable(F function) {
    if constexpr (std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>) {
      if (function == nullptr) return nullptr;
      return std::make_shared<PlainFunction<F>>(function);
    } else {
      return std::make_shared<FunctionObject<F>>(std::move(function));
    }
  }

  // The callable itself, which stays where it is while the list holding this handle grows.
  Callable* callable() const { return callable_.get(); }

  std::shared_ptr<Callable> callable_;
};

}  // namespace flockguard

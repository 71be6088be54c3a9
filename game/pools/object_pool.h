#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/pools/object_pool_base.h"

namespace flockguard {

// Copies of one template: those waiting on a stack, those in use in a list. The most recently
// returned copy goes out first. The pool never switches copies on or off nor moves them, and
// never destroys them; a copy destroyed by someone else is skipped and replaced by a new one.
template <typename T>
class ObjectPool final : public ObjectPoolBase {
 public:
  const engine::TypeInfo& BaseType() const override { return T::StaticType(); }
  const std::string& TemplateName() const override { return pooledObject_->name(); }

  void Initialize(engine::Transform* parent, int count,
                  std::shared_ptr<const engine::Template> pooledObject) {
    HoldUnder(parent);
    count_ = count;
    pooledObject_ = std::move(pooledObject);
    for (int i = 0; i < count; ++i) {
      if (T* copy = MakeCopy()) inPool_.emplace_back(copy);
    }
  }

  // Null only when the template cannot be built (the builder has logged why).
  T* Get() {
    T* copy = nullptr;
    while (copy == nullptr && !inPool_.empty()) {
      copy = inPool_.back().get();
      inPool_.pop_back();
    }
    if (copy == nullptr) copy = MakeCopy();
    if (copy != nullptr) inGame_.emplace_back(copy);
    return copy;
  }

  // False, with a warning, for a copy that is not out of this pool (returned twice, or never
  // taken from it): it must not wait on the stack twice.
  bool Return(T& value) {
    const auto out = std::find(inGame_.begin(), inGame_.end(), &value);
    if (out == inGame_.end()) {
      engine::Log::Warning("pool of '{}': '{}' is not out of the pool; not taken back",
                           TemplateName(), value.gameObject().name());
      return false;
    }
    inGame_.erase(out);
    value.transform().SetParent(parent());
    inPool_.emplace_back(&value);
    return true;
  }

  int count() const { return count_; }
  // Live copies only.
  std::vector<T*> InPool() const { return Live(inPool_); }
  std::vector<T*> InGame() const { return Live(inGame_); }

 private:
  T* MakeCopy() {
    engine::GameObject* made = engine::Instantiate(*pooledObject_, parent());
    if (made == nullptr) return nullptr;
    T* copy = Pooled(*made);
    if (copy == nullptr) {
      engine::Log::Error("pool of '{}': the copy has no {} on its root", TemplateName(),
                         T::StaticType().name());
      engine::DestroyImmediate(made);
    }
    return copy;
  }

  static T* Pooled(engine::GameObject& made) {
    if constexpr (std::is_same_v<T, engine::Transform>) {
      return &made.transform();
    } else {
      return made.GetComponent<T>();
    }
  }

  static std::vector<T*> Live(const std::vector<engine::Ref<T>>& copies) {
    std::vector<T*> live;
    for (const engine::Ref<T>& copy : copies) {
      if (T* target = copy.get()) live.push_back(target);
    }
    return live;
  }

  int count_ = 0;
  std::shared_ptr<const engine::Template> pooledObject_;
  std::vector<engine::Ref<T>> inGame_;
  std::vector<engine::Ref<T>> inPool_;  // a stack: the back goes out first
};

}  // namespace flockguard

#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class TypeInfo;
}

namespace flockguard {

// What the registry knows of a pool without its component type. A pool belongs to the scene of
// the parent it holds its copies under: once that parent is gone the pool is orphaned, and the
// registry lets its key be taken again (the next load of the same level registers it anew).
class ObjectPoolBase {
 public:
  virtual ~ObjectPoolBase() = default;

  // The pooled component type.
  virtual const engine::TypeInfo& BaseType() const = 0;
  virtual const std::string& TemplateName() const = 0;

  bool IsOrphaned() const { return hadParent_ && !parent_; }
  engine::Transform* parent() const { return parent_.get(); }

 protected:
  void HoldUnder(engine::Transform* parent) {
    parent_ = parent;
    hadParent_ = parent != nullptr;
  }

 private:
  engine::Ref<engine::Transform> parent_;
  bool hadParent_ = false;
};

}  // namespace flockguard

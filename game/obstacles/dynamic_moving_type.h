#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

class DynamicObstacle;

// How an obstacle's parameter in [0, 1] becomes a pose of its kinematic body.
class DynamicMovingType : public engine::Reflected {
  FG_REFLECTED(DynamicMovingType, engine::Reflected)

 public:
  // Only the first call counts: it keeps both and calls OnInit.
  void Init(engine::Rigidbody& handler, DynamicObstacle& executor);
  virtual void Update(float normalValue) = 0;

  engine::Rigidbody* Handler() const { return handler_.get(); }
  DynamicObstacle* Target() const { return target_.get(); }

 protected:
  virtual void OnInit() {}

 private:
  engine::Ref<engine::Rigidbody> handler_;
  engine::Ref<DynamicObstacle> target_;
  bool _isInit = false;
};

// A moving type that knows which parameter the body's starting pose stands for.
class IInverseValue {
 public:
  virtual ~IInverseValue() = default;
  virtual float GetValue() const = 0;
};

}  // namespace flockguard

/*
 * Turns a vertical drag into a clamped float. A press stores a starting ray; each later frame
 * compares a fresh ray with it and then stores the fresh one, so value_ follows the movement per
 * frame, not the length of the whole drag.
 */
#include "game/controls/swipe_input_provider.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/input/input_config.h"

namespace flockguard {
namespace swipe_input_provider {
namespace {

constexpr float kRayDistance = 5;

}  // namespace
}  // namespace swipe_input_provider

FG_DEFINE_TYPE(SwipeInputProvider) {
  type.Field("_camera", &SwipeInputProvider::camera)
      .Field("_maxValue", &SwipeInputProvider::maxValue);
}

void SwipeInputProvider::Step() {
  const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
  if (view == nullptr) return;
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (pointer.down) {
    isPointerDown_ = true;
    startRay_ = view->ScreenPointToRay({pointer.position.x, pointer.position.y, 0});
  } else if (pointer.up) {
    ClearInput();
  }
  if (!isPointerDown_) return;
  // Only the vertical movement counts: the ray goes through the middle of the screen's width.
  const engine::Ray ray =
      view->ScreenPointToRay({engine::Input::screenSize().x * 0.5f, pointer.position.y, 0});
  using swipe_input_provider::kRayDistance;
  const float moved =
      std::clamp(ray.GetPoint(kRayDistance).y - startRay_.GetPoint(kRayDistance).y, -1.0f, 1.0f);
  // With sensetivity 0.1, a move of 0.5 gives 0.5 * 0.1 * 100 = 5; with 1 it gives 50, cut to the
  // default 30. maxValue must not be negative, as std::clamp needs its lower bound no higher than
  // its upper.
  value_ = std::clamp(moved * InputConfig::Instance().sensetivity * 100, -maxValue, maxValue);
  startRay_ = ray;
}

}  // namespace flockguard

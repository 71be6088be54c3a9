/*
 * Registers the event receiver's members by name and builds the clips and controllers that the
 * animation tests play.
 */
#include "anim_fixture.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace engine::test {

// Clips reach these members by string: "EventReceiver.speed" as a curve property, the methods as
// event functions. A renamed entry breaks those clips at run time, not at compile time.
FG_DEFINE_TYPE(EventReceiver) {
  type.Field("speed", &EventReceiver::speed)
      .Method("Footstep", &EventReceiver::Footstep)
      .Method("Enter", &EventReceiver::Enter)
      .Method("Hit", &EventReceiver::Hit);
}

int EventReceiver::Count(const std::string& what) const {
  return static_cast<int>(std::count_if(received.begin(), received.end(),
                                        [&](const Received& r) { return r.what == what; }));
}

std::shared_ptr<AnimationClip> RisingClip(std::string name, float length, bool loop, float height) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->curves.push_back({"", "localPosition.y", AnimationCurve::Linear(0, 0, length, height)});
  // Moves the name last, since the clip's own name was copied from it above.
  clip->events.push_back({0, "Enter", Argument(std::move(name))});
  return clip;
}

std::shared_ptr<AnimatorController> MakeController(std::vector<AnimatorParameter> parameters,
                                                   std::vector<AnimatorState> states,
                                                   std::vector<AnimatorTransition> transitions) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = std::move(parameters);
  // The layer keeps its default name, which the tests expect to be "Base Layer".
  AnimatorLayer layer;
  layer.states = std::move(states);
  layer.transitions = std::move(transitions);
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace engine::test

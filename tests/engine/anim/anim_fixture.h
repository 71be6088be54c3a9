#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// Records the animation events it receives with the frame they came in.
class EventReceiver : public Behaviour {
  FG_REFLECTED(EventReceiver, Behaviour)

 public:
  struct Received {
    std::string what;
    std::int64_t frame;
    int argument;
  };
  std::vector<Received> received;
  float speed = 0;  // animated through the field table

  void Footstep() { received.push_back({"Footstep", Time::frameCount(), 0}); }
  void Enter(std::string state) { received.push_back({state, Time::frameCount(), 0}); }
  void Hit(int damage) { received.push_back({"Hit", Time::frameCount(), damage}); }
  int Count(const std::string& what) const;
};

// A world with its animation system and one object to animate.
class AnimTest : public WorldTest {
 protected:
  AnimationSystem animation{world};
  GameObject& object = world.CreateGameObject("Sheep");
  EventReceiver& receiver = object.AddComponent<EventReceiver>();
};

// A clip of `length` seconds moving localPosition.y from 0 to `height`, with an "Enter" event
// carrying `name` at its start.
std::shared_ptr<AnimationClip> RisingClip(std::string name, float length, bool loop, float height);

// A controller of one layer from states and transitions.
std::shared_ptr<AnimatorController> MakeController(std::vector<AnimatorParameter> parameters,
                                                   std::vector<AnimatorState> states,
                                                   std::vector<AnimatorTransition> transitions);

}  // namespace engine::test

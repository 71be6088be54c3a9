#pragma once

namespace engine {

// Points of the frame where the world's modules do their work, in frame order. Behaviour
// callbacks and routines run between them (see World::Step).
enum class FrameStage {
  Input,       // platform events become this frame's input state
  FixedStep,   // after FixedUpdate, once per fixed step: fixed-step tweens
  Physics,     // after fixed-step routines: the physics step and contact callbacks
  Timers,      // after Update and routines: reactive timers
  Tweens,      // tweens in normal update mode
  Animation,   // animators evaluate and fire their events
  LateTweens,  // after LateUpdate
  Visibility,  // visibility callbacks
  Render,      // drawing; nothing registers here in headless runs
  Count
};

}  // namespace engine

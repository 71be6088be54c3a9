#pragma once

#include <map>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_script.h"

namespace engine {

class World;

// Plays a script into the current Input, frame by frame, from the next frame on: each frame it
// posts that frame's events just before Input applies them, so a played script and live events
// posted at the same frames give the same input state.
class InputScriptPlayer {
 public:
  static constexpr int kStageOrder = -100;  // before Input::kStageOrder

  InputScriptPlayer(World& world, InputScript script);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  // Every step has run and every event it made has been posted.
  bool finished() const;
  // Frames played so far.
  int frame() const { return frame_; }

 private:
  struct Timed {
    int frame;
    InputEvent event;
  };

  void PlayFrame();
  bool Due(const InputScriptStep& step, double elapsed) const;
  void Run(const InputScriptStep& step);
  Vector2 ToScreen(const ScriptPoint& point) const;
  void Schedule(int frameOffset, InputEvent event);

  World& world_;
  InputScript script_;
  int stageId_;
  int frame_ = 0;
  double startTime_ = 0;
  std::vector<bool> ran_;
  std::vector<Timed> pending_;
  // Where the script last put each finger and the mouse, for ups that name no point.
  std::map<int, Vector2> fingers_;
  Vector2 mouse_{0.0f, 0.0f};
};

}  // namespace engine

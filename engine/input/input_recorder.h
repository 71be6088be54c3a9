#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_script.h"

namespace engine {

class Input;
class World;

// Records the events an Input applies, each at the frame that applied it, as an input script:
// played by InputScriptPlayer, it gives the same input state frame by frame. Frames count from
// 0, the first frame stepped after the recorder is made, as the player's do. Points are kept in
// viewport units, so a screen of another size replays the same spots. Mouse moves with no button
// held are thinned to the last of each frame, which leaves the state the same.
class InputRecorder {
 public:
  // After Input::kStageOrder: a frame is over for the recorder once Input has applied its events.
  static constexpr int kStageOrder = 100;

  InputRecorder(World& world, Input& input);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Frames recorded so far.
  int frame() const { return frame_; }
  const std::vector<InputScriptStep>& steps() const { return steps_; }
  InputScript script(std::string sourceName) const;

  // Writes the script to `file` through a temporary file beside it that is then renamed, so a
  // failure leaves neither a partial file nor a damaged old one; makes missing folders. False,
  // with `error` naming the file and the cause, when it cannot.
  bool Write(const std::filesystem::path& file, std::string& error) const;

 private:
  void Record(const InputEvent& event);
  void RecordMouse(const InputEvent& event);
  void EndFrame();
  InputScriptStep& AddStep(InputScriptStep::Action action);

  World& world_;
  Input& input_;
  int stageId_;
  int listenerId_;
  int frame_ = 0;
  std::vector<InputScriptStep> steps_;
  unsigned heldButtons_ = 0;  // a bit per mouse button
  // This frame's move of the mouse with no button held, which a later such move replaces.
  std::optional<std::size_t> hoverMove_;
};

}  // namespace engine

/*
 * Maps configured key names to designer-picked commands and polls them once per frame, running a
 * command on the frame its key goes down.
 */
#include "game/controls/key_input_reader.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(KeyInputReader) {
  type.Field("_startGameKey", &KeyInputReader::startGameKey)
      .Field("_pauseResumeKey", &KeyInputReader::pauseResumeKey)
      .Field("_rotateLeftKey", &KeyInputReader::rotateLeftKey)
      .Field("_rotateRightKey", &KeyInputReader::rotateRightKey)
      .Field("_quickLandKey", &KeyInputReader::quickLandKey)
      .Field("StartGameCommand", &KeyInputReader::startGameCommand)
      .Field("PauseResumeCommand", &KeyInputReader::pauseResumeCommand)
      .Field("RotateLeftCommand", &KeyInputReader::rotateLeftCommand)
      .Field("RotateRightCommand", &KeyInputReader::rotateRightCommand)
      .Field("StopRotateCommand", &KeyInputReader::stopRotateCommand);
}

void KeyInputReader::Update() {
  // Built anew each frame from the current fields, so a key or command changed during play counts
  // from the next Update. The keys are held by pointer to avoid copying strings.
  const std::pair<const std::string*, ICommand*> pairs[] = {
      {&startGameKey, startGameCommand.get()},
      {&pauseResumeKey, pauseResumeCommand.get()},
      {&rotateLeftKey, rotateLeftCommand.get()},
      {&rotateRightKey, rotateRightCommand.get()}};
  for (const auto& [key, command] : pairs) {
    // A slot without a command is skipped. Keys pressed in the same frame each run theirs, in
    // table order.
    if (command != nullptr && engine::Input::GetKeyDown(*key)) command->Execute();
  }
}

}  // namespace flockguard

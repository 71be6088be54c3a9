#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/abilities/abilities_controller.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_info.h"
#include "game/abilities/ability_ui_item.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test {

// An ability that writes down every pointer operation it receives (the base still runs).
class RecordingAbility final : public Ability {
  FG_REFLECTED(RecordingAbility, Ability)

 public:
  void MousePointDownMove() override;
  void MousePointDragMove() override;
  void MousePointUpMove() override;
  void DeltaDownMove() override;
  void DeltaUpMove() override;

  bool InUse() const { return abilityUse_; }

  std::vector<std::string> calls;
};

// A level whose session has a level camera (at (0, 5, 0) looking along +z), an ability bar with
// one label already on it, and an abilities controller made from the named ability templates.
// Abilities: "hand" (Move), "laser" (Laser), "mines" (Mine), "shrink" (ScaleMinus), "grow"
// (ScalePlus), all pointer driven, and "spinner" (Move, finger rotation). Every info has a charge
// of 100, draining at 2 and refilling at 1 per second.
class AbilityTest : public SessionTest {
 protected:
  AbilityTest();

  // Loads the level with `abilities` in bar order and `moreObjects` (scene entries, each
  // followed by a comma), runs its first frame, and spreads the buttons along the bar.
  void StartLevel(const std::vector<std::string>& abilities = {"hand", "laser", "mines"},
                  const std::string& moreObjects = {});

  AbilitiesController& Controller() const;
  engine::Camera& LevelCamera() const;
  RecordingAbility& AbilityAt(std::size_t index) const;
  AbilityUIItem& ItemAt(std::size_t index) const;
  std::shared_ptr<AbilityInfo> Info(const std::string& ability);
  engine::Transform& Bar() const;
  // The centre of a button on the screen, in pixels.
  engine::Vector2 ButtonCentre(std::size_t index) const;

  // Pointer input, applied at the next frame.
  void TouchDown(engine::Vector2 at, int finger = 0);
  void TouchMove(engine::Vector2 to, int finger = 0);
  void TouchUp(int finger = 0);
  void MouseDown(engine::Vector2 at);
  void MouseUp();

  // A point of the screen over no interface element.
  static constexpr engine::Vector2 kOpenScreen{540, 1200};

  engine::Input input{world};
  engine::EventSystem interfaceEvents{world};

 private:
  std::vector<engine::Vector2> fingers_ = std::vector<engine::Vector2>(4);
  engine::Vector2 mouse_{0, 0};
};

}  // namespace flockguard::test

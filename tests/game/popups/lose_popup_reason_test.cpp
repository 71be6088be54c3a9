// The lose popup names what happened to the flock, from the deaths of the level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/popups/lose_popup.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

constexpr const char* kTemplateWords = "The flock is lost";

struct ReasonCase {
  const char* name;
  std::vector<std::optional<DieType>> deaths;  // one per player unit; nothing: shot
  const char* shown;
};
void PrintTo(const ReasonCase& entry, std::ostream* out) {
  *out << entry.name;
}

class LoseReason : public LevelTest, public ::testing::WithParamInterface<ReasonCase> {
 protected:
  // A lose popup with words for being caught and for falling only.
  LosePopup& OpenPopup() {
    engine::GameObject& root = world.CreateGameObject("LosePopup");
    root.SetActive(false);
    engine::GameObject& message = world.CreateGameObject("Message");
    message.transform().SetParent(&root.transform(), false);
    engine::Text& text = message.AddComponent<engine::Text>();
    text.text = kTemplateWords;
    LosePopup& popup = root.AddComponent<LosePopup>();
    popup.reasonText = &text;
    popup.reasons = {{DeathCause::Caught, "Caught!"}, {DeathCause::Fell, "Fell!"}};
    root.SetActive(true);
    return popup;
  }
};

TEST_P(LoseReason, ShowsTheWordsForWhatMostOfTheFlockDiedOf) {
  MakePath({{0, 0, 20}});
  std::vector<Unit*> players;
  for (std::size_t i = 0; i < GetParam().deaths.size(); ++i)
    players.push_back(&MakeUnit(true, {static_cast<float>(i), 0, 0}));
  Step();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::optional<DieType>& death = GetParam().deaths[i];
    if (death) {
      players[i]->WhenDestroy(*death);
    } else {
      players[i]->WhenShot();
    }
  }

  LosePopup& popup = OpenPopup();
  Step();
  EXPECT_EQ(popup.reasonText->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, LoseReason,
    ::testing::Values(
        ReasonCase{"Caught", {DieType::EnemyUnit, DieType::EnemyUnit, DieType::Destroy}, "Caught!"},
        ReasonCase{"Fell", {DieType::EnemyUnit, DieType::Destroy, DieType::Destroy}, "Fell!"},
        // No words for a shot: the popup keeps its own.
        ReasonCase{"WithoutWords", {std::nullopt}, kTemplateWords}),
    CaseName{});

}  // namespace
}  // namespace flockguard::test

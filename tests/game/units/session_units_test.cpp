// What a lost level is blamed on: the cause most of its player units died of.
#include "game/units/session_units.h"

#include <optional>
#include <string>
#include <vector>

#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// One hit on one of the units "0", "1", "2" (player units) or "W" (a hunter).
struct Hit {
  char unit;
  std::optional<DieType> type;  // nothing: a guard's shot
};

struct BlameCase {
  const char* name;
  std::vector<Hit> hits;
  std::optional<DeathCause> blamed;
};
void PrintTo(const BlameCase& entry, std::ostream* out) {
  *out << entry.name;
}

class LossBlame : public LevelTest, public ::testing::WithParamInterface<BlameCase> {};

TEST_P(LossBlame, IsTheMostCommonPlayerDeathTheLatestAmongEquals) {
  MakePath({{0, 0, 20}});
  std::vector<Unit*> players;
  for (int i = 0; i < 3; ++i)
    players.push_back(&MakeUnit(true, {static_cast<float>(i), 0, 0}));
  Unit& hunter = MakeUnit(false, {0, 0, 15});
  Step();

  for (const Hit& hit : GetParam().hits) {
    Unit& target = hit.unit == 'W' ? hunter : *players[static_cast<std::size_t>(hit.unit - '0')];
    if (hit.type) {
      target.WhenDestroy(*hit.type);
    } else {
      target.WhenShot();
    }
  }
  EXPECT_EQ(units->MostCommonPlayerDeath(), GetParam().blamed);
}

constexpr auto kAttack = DieType::EnemyUnit;
constexpr auto kVoid = DieType::Destroy;

INSTANTIATE_TEST_SUITE_P(
    Deaths, LossBlame,
    ::testing::Values(
        BlameCase{"NothingBeforeTheFirstDeath", {}, std::nullopt},
        BlameCase{"HuntersDeathsDoNotCount",
                  {{'W', DieType::LaserOrExplosion}, {'W', DieType::Traps}},
                  std::nullopt},
        BlameCase{"MostDeaths", {{'0', kAttack}, {'1', kVoid}, {'2', kAttack}}, DeathCause::Caught},
        BlameCase{"LatestOfEquals", {{'0', kAttack}, {'1', kVoid}}, DeathCause::Fell},
        BlameCase{"AShotIsNotAnAttack", {{'0', kAttack}, {'1', std::nullopt}}, DeathCause::Shot},
        // Hit again while dead, a unit raises its death anew; it was counted already.
        BlameCase{"TheDeadHitAgainCountOnce",
                  {{'0', kAttack}, {'0', kAttack}, {'1', kVoid}},
                  DeathCause::Fell}),
    CaseName{});

}  // namespace
}  // namespace flockguard::test

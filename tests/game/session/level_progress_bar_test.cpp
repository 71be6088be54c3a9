// The start popup's progress bar: which stretch of levels and which point is current.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/session/level_progress_bar.h"
#include "game/session/level_progress_bar_point.h"
#include "game/session/level_progress_bar_settings.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test {
namespace {

using States = std::vector<LevelState>;

// One row: the index of the level being played and the looks expected on the bar's points, from
// first to last.
struct BarCase {
  const char* name;
  int level;
  int pictures;  // index of the item whose pictures show; -1 for the pictures left alone
  States points;
  // GoogleTest finds this by its name and prints the row's name instead of its raw bytes.
  friend void PrintTo(const BarCase& bar, std::ostream* out) { *out << bar.name; }
};

class LevelProgressBarTest : public SessionTest, public ::testing::WithParamInterface<BarCase> {
 protected:
  // Sprites are compared by pointer here, so every call has to make a separate one.
  static std::shared_ptr<engine::Sprite> Picture() { return std::make_shared<engine::Sprite>(); }

  // Wires by hand the references the bar needs, but does not initialise it: the tests call
  // InitSettings themselves, after any state they want to set up first.
  LevelProgressBar& MakeBar() {
    engine::GameObject& object = engine::GameObject::Create("Bar");
    LevelProgressBar& bar = object.AddComponent<LevelProgressBar>();
    settings = std::make_shared<LevelProgressBarSettings>();
    // The two stretches cover levels 1 to 5 and 6 to 10, both ends included, which leaves level 0
    // outside of them.
    for (int i = 0; i < 2; ++i)
      settings->progressBarItems.push_back({5 * i + 1, 5 * i + 5, Picture(), Picture()});
    bar.progressBarSettings = settings;
    bar.levelFromImg = &engine::GameObject::Create("From").AddComponent<engine::Image>();
    bar.levelToImg = &engine::GameObject::Create("To").AddComponent<engine::Image>();
    // A known sprite lets a test tell a picture left alone from one that was replaced.
    bar.levelFromImg->sprite = untouched;
    for (int j = 0; j < LevelProgressBar::levelsInBar; ++j) {
      auto& point = engine::GameObject::Create("Point").AddComponent<LevelProgressBarPoint>();
      // New objects are active, so a point whose state was never set shows all three looks at
      // once.
      point.done = &engine::GameObject::Create("done");
      point.current = &engine::GameObject::Create("current");
      point.close = &engine::GameObject::Create("close");
      bar.levelPoints.emplace_back(&point);
    }
    return bar;
  }

  // Adding the flags counts the active looks. Only a count of one maps to a state; none or several
  // give an empty result, so a half-switched point cannot pass for a valid one.
  static std::optional<LevelState> Shown(const LevelProgressBarPoint& point) {
    const int shown =
        point.done->activeSelf() + point.current->activeSelf() + point.close->activeSelf();
    if (shown != 1) return std::nullopt;
    if (point.done->activeSelf()) return LevelState::Done;
    return point.current->activeSelf() ? LevelState::Current : LevelState::Close;
  }

  std::shared_ptr<LevelProgressBarSettings> settings;
  std::shared_ptr<engine::Sprite> untouched = Picture();
};

TEST_P(LevelProgressBarTest, ShowsTheStretchOfTheCurrentLevel) {
  const BarCase& bar = GetParam();
  std::vector<LevelSpec> levels;
  // The bound is inclusive, so that the current level exists and is the last one: level 3 needs
  // four scenes.
  for (int i = 0; i <= bar.level; ++i)
    levels.emplace_back("Level" + std::to_string(i));
  Levels(levels, bar.level);
  LevelProgressBar& progress = MakeBar();
  progress.InitSettings();

  if (bar.pictures < 0) {
    EXPECT_EQ(progress.levelFromImg->sprite, untouched);
  } else {
    const auto& item = settings->progressBarItems[static_cast<std::size_t>(bar.pictures)];
    EXPECT_EQ(progress.levelFromImg->sprite, item.levelPictureFrom);
    EXPECT_EQ(progress.levelToImg->sprite, item.levelPictureTo);
  }
  for (std::size_t j = 0; j < bar.points.size(); ++j) {
    const auto shown = Shown(*progress.levelPoints[j]);
    ASSERT_TRUE(shown.has_value()) << "point " << j << " shows exactly one look";
    EXPECT_EQ(*shown, bar.points[j]) << "point " << j;
  }
}

constexpr auto D = LevelState::Done;
constexpr auto C = LevelState::Current;
constexpr auto X = LevelState::Close;

// Level 7 lies in the stretch from 6 to 10, so the first point (6) is done, the second (7) is
// current and the rest are closed. Level 10 ends that stretch and takes the fifth point.
INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressBarTest,
                         ::testing::Values(BarCase{"Level3", 3, 0, {D, D, C, X, X}},
                                           BarCase{"Level7", 7, 1, {D, C, X, X, X}},
                                           BarCase{"Level10", 10, 1, {D, D, D, D, C}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelProgressBarTest, ALevelNoStretchCoversChangesNothing) {
  Levels({{"Level0"}});
  LevelProgressBar& progress = MakeBar();
  // One point gets a single look beforehand and the others stay as created, so a bar that rewrote
  // its points would show up in either kind.
  progress.levelPoints[0]->SetState(LevelState::Current);
  progress.InitSettings();
  EXPECT_EQ(progress.levelFromImg->sprite, untouched);
  EXPECT_EQ(Shown(*progress.levelPoints[0]), LevelState::Current);
  const LevelProgressBarPoint& untouchedPoint = *progress.levelPoints[1];
  EXPECT_TRUE(untouchedPoint.done->activeSelf() && untouchedPoint.current->activeSelf() &&
              untouchedPoint.close->activeSelf());
}

}  // namespace
}  // namespace flockguard::test

// The page view and its dots, driven the way a player drives them: scripted touches through the
// world's input and the event system.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_page_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

// On the 1080 x 1920 reference screen: a view the screen's width and 600 high at the centre,
// three pages, each with a button "Button <page>" at its centre. One canvas unit is one pixel.
class PageViewTest : public test::WorldTest {
 protected:
  PageViewTest() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& viewObject = Child("View", canvas, {1080, 600});
    viewObject.AddComponent<Image>();  // catches presses between the buttons
    view = &viewObject.AddComponent<HorizontalPageView>();
    GameObject& content = Child("Content", viewObject, {0, 0});
    view->content = content.GetComponent<RectTransform>();
    view->onPageChanged.AddListener(
        [this](const Argument& page) { changes.push_back(std::get<int>(page)); });
    std::vector<Ref<RectTransform>> pages;
    for (int i = 0; i < 3; ++i) {
      GameObject& page = Child(("Page " + std::to_string(i)).c_str(), content, {0, 0});
      pages.emplace_back(page.GetComponent<RectTransform>());
      GameObject& button = Child(("Button " + std::to_string(i)).c_str(), page, {300, 150});
      button.AddComponent<Image>();
      button.AddComponent<Button>().onClick.AddListener(
          [this, i](const Argument&) { clicks.push_back(i); });
    }
    Step();
    view->SetPages(pages);
  }
  ~PageViewTest() override { Time::set_timeScale(1); }

  GameObject& Child(const char* name, GameObject& parent, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    object.AddComponent<RectTransform>().sizeDelta = size;
    return object;
  }

  void Play(const std::string& steps) {
    InputScript::LoadResult loaded =
        InputScript::Parse(R"({"steps": [)" + steps + "]}", "pages.json");
    ASSERT_TRUE(loaded.script) << loaded.errors.front();
    player.emplace(world, std::move(*loaded.script));
  }
  // A drag across the view's middle, from x to x + by, in `frames` frames.
  static std::string Drag(int frame, float from, float by, int frames) {
    return R"({"frame": )" + std::to_string(frame) + R"(, "drag": {"from": {"screen": [)" +
           std::to_string(from) + R"(, 960]}, "to": {"screen": [)" + std::to_string(from + by) +
           R"(, 960]}, "frames": )" + std::to_string(frames) + "}}";
  }
  float ContentX() const { return view->content->anchoredPosition.x; }

  Input input{world};
  EventSystem events{world};
  std::optional<InputScriptPlayer> player;
  HorizontalPageView* view = nullptr;
  std::vector<int> changes;
  std::vector<int> clicks;
};

struct DragCase {
  const char* name;
  int startPage;
  float by;  // screen pixels; leftwards is negative
  int frames;
  int page;
};

TEST_F(PageViewTest, ADragEndsOnTheNearestPageAndAFlingTurnsOne) {
  const DragCase cases[] = {
      // 700 px in a second (700 px/s, under the 900 of a fling): the content is nearer page 1.
      {"slow past half a page", 0, -700, 60, 1},
      // 300 px in a second: still nearer page 0, it glides back.
      {"slow under half a page", 0, -300, 60, 0},
      // 200 px in three frames (6000 px/s): a fling turns the page however short.
      {"fling left", 0, -200, 3, 1},
      {"fling right", 2, 200, 3, 1},
      // No page before the first or after the last.
      {"fling right from the first", 0, 200, 3, 0},
      {"fling left from the last", 2, -200, 3, 2},
      // 1500 px in 150 frames (600 px/s) from page 1: the last 420 px are beyond the last page,
      // where the content follows at half pace (210), and it comes back to page 2.
      {"slow past the end", 1, -1500, 150, 2},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    view->GoToPage(c.startPage, false);
    Play(Drag(1, 600, c.by, c.frames));  // from on the page's button
    Step(c.frames + 3 + 30);             // the drag, its release, and the half second of a glide
    EXPECT_EQ(view->CurrentPage(), c.page);
    EXPECT_FLOAT_EQ(ContentX(), -1080.0f * static_cast<float>(c.page));
    EXPECT_FALSE(view->IsMoving());
  }
  EXPECT_TRUE(clicks.empty()) << "drags that began on a button click nothing";
}

TEST_F(PageViewTest, APressThatStaysClicksAndTheViewGlidesWhileTheGameIsFrozen) {
  // The button of page 0 sits at the screen's centre: 540, 960.
  Play(R"({"frame": 1, "drag": {"from": {"screen": [540, 960]}, "to": {"screen": [546, 960]},
           "frames": 2}})");
  Step(5);
  EXPECT_EQ(clicks, std::vector<int>{0}) << "6 px is under the drag threshold";

  Time::set_timeScale(0);
  view->NextPage();
  EXPECT_EQ(changes, std::vector<int>{1});
  Step(3);
  EXPECT_LT(ContentX(), 0);
  EXPECT_GT(ContentX(), -1080);
  Step(20);
  EXPECT_FLOAT_EQ(ContentX(), -1080);
}

TEST(ToggleGroupTest, OneToggleIsOnAndAClickOnItDoesNotTurnItOff) {
  World world;
  GameObject& dots = GameObject::Create("Dots");
  auto& group = dots.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject& dot = GameObject::Create("Dot");
    dot.transform().SetParent(&dots.transform(), false);
    toggles.push_back(&dot.AddComponent<Toggle>());  // a new toggle is on
  }
  group.RebuildToggles();
  EXPECT_EQ(group.OnIndex(), 0);
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());

  toggles[2]->OnPointerClick({});
  EXPECT_EQ(group.OnIndex(), 2);
  EXPECT_FALSE(toggles[0]->isOn());
  toggles[2]->OnPointerClick({});
  EXPECT_TRUE(toggles[2]->isOn()) << "the group keeps one on";

  group.SetOn(1);
  EXPECT_EQ(group.OnIndex(), 1);
  EXPECT_FALSE(toggles[2]->isOn());

  group.allowSwitchOff = true;
  toggles[1]->OnPointerClick({});
  EXPECT_EQ(group.OnIndex(), -1);
}

}  // namespace
}  // namespace engine

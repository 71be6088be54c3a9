/*
 * Checks the path from a pointer event to the interface element that reacts to it. Tests build
 * elements, run a frame, then feed presses, holds, releases and hovers to the event system and
 * look at the callbacks and at whether the pointer counts as over the interface. Positions are
 * screen pixels, while element sizes and offsets are canvas units, two to a pixel here. Finger ids
 * start at 0, and -1 stands for the mouse.
 */
#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine/ui_fixture.h"

namespace engine {
namespace {

class EventSystemTest : public test::UiTest {
 protected:
  // A 200 x 100 unit button at the centre: screen pixels 220..320 x 455..505.
  Button& MakeButton(const char* name, Transform* parent = nullptr) {
    // 200 by 100 units become 100 by 50 pixels around (270, 480), which gives the ranges above.
    GameObject& object = Element(name, {0, 0}, {200, 100}, parent);
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    // The listener keeps the name as a bare pointer, so the text must outlive the button. The
    // string literals passed by the tests do.
    button.onClick.AddListener([this, name](const Argument&) { clicks.push_back(name); });
    return button;
  }
  // Names of the clicked buttons in click order, shared by every button a test makes.
  std::vector<std::string> clicks;
  const Vector2 centre{270, 480};
};

TEST_F(EventSystemTest, ClickOnAButtonCallsItAndThePointerIsOverTheInterface) {
  MakeButton("Play");
  Step();
  Click(0, centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(events.IsPointerOverGameObject(0));  // in the frame of the click
  // The answer is kept for each pointer, so a finger on the button does not put the mouse over it.
  EXPECT_FALSE(events.IsPointerOverGameObject(-1));
  Step();
  EXPECT_FALSE(events.IsPointerOverGameObject(0));  // the finger is gone
  // The edge of the button, then just outside.
  Click(1, {320, 505});
  // The corner (320, 505) still belongs to the button, so this click counts. One pixel further
  // right does not.
  EXPECT_EQ(clicks.size(), 2u);
  Click(2, {321, 480});
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_FALSE(events.IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, TouchOnEmptyScreenIsNotOverTheInterface) {
  MakeButton("Play");
  Step();
  Press(3, {50, 50});
  // Asked while the finger is still down, because a lifted finger would soon read as not over
  // anything anyway.
  EXPECT_FALSE(events.IsPointerOverGameObject(3));
  Release(3, {50, 50});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButtonAndInteractable) {
  Button& play = MakeButton("Play");
  Step();
  Press(0, centre);
  Release(0, {10, 10});  // dragged off
  // The press hit the button but the release missed it, so there is no click.
  EXPECT_TRUE(clicks.empty());
  play.interactable = false;
  Click(0, centre);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(events.IsPointerOverGameObject(0));  // still blocks the world below
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatCatchesThePointer) {
  MakeButton("Below");
  // The panel covers the whole canvas and is made after the first button, so what it holds lies on
  // top.
  GameObject& panel = Element("Panel", {0, 0}, {1080, 1920});
  auto& group = panel.AddComponent<CanvasGroup>();
  MakeButton("Above", &panel.transform());
  Step();
  Click(0, centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));

  // Faded out and not blocking: the click goes through to what is below.
  group.alpha = 0;
  group.blocksRaycasts = false;
  Click(0, centre);
  // With the group not blocking, its button is passed over and the same point reaches the lower
  // one.
  EXPECT_EQ(clicks.back(), "Below");

  // Blocking but not interactable: the upper button takes the press and does nothing.
  group.blocksRaycasts = true;
  group.interactable = false;
  Click(0, centre);
  // The count stays at 2, so neither button was clicked: the upper one is disabled by its group
  // but still covers the lower one.
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(events.IsPointerOverGameObject(0));
}

class HoverProbe : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
  FG_REFLECTED(HoverProbe, Behaviour)

 public:
  void OnPointerEnter(const PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { log.push_back("exit"); }
  // Records each call in order, so a repeated enter or a missing exit shows up in the comparison.
  std::vector<std::string> log;
};
FG_DEFINE_TYPE(HoverProbe) {}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseAndFingers) {
  GameObject& panel = Element("Panel", {0, 0}, {200, 100});
  panel.AddComponent<Image>();
  auto& probe = panel.AddComponent<HoverProbe>();
  Step();
  events.ProcessPointer({-1, centre, PointerPhase::Hover});
  events.ProcessPointer({-1, centre + Vector2(5, 0), PointerPhase::Hover});
  // The second hover moves within the same panel, so it must not cause another enter.
  EXPECT_EQ(probe.log, (std::vector<std::string>{"enter"}));
  // Without an argument the question is about the mouse, the pointer that has just hovered here.
  EXPECT_TRUE(events.IsPointerOverGameObject());
  events.ProcessPointer({-1, {5, 5}, PointerPhase::Hover});
  EXPECT_EQ(probe.log, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_FALSE(events.IsPointerOverGameObject());
  // A finger enters on touch and leaves when lifted.
  Click(4, centre);
  EXPECT_EQ(probe.log, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST_F(EventSystemTest, ToggleFlipsAndSliderFollowsTheDrag) {
  GameObject& toggleObject = Element("Sound", {0, 300}, {100, 100});
  toggleObject.AddComponent<Image>();
  GameObject& mark = Element("Check", {0, 0}, {50, 50}, &toggleObject.transform());
  auto& markImage = mark.AddComponent<Image>();
  // The mark lies over the middle of the toggle, so it is taken out of hit testing and the click
  // lands on the toggle itself.
  markImage.raycastTarget = false;
  auto& toggle = toggleObject.AddComponent<Toggle>();
  // The toggle shows and hides this image to match its state, which the enabled checks below rely
  // on.
  toggle.graphic = &markImage;
  std::vector<bool> toggled;
  toggle.onValueChanged.AddListener(
      [&](const Argument& value) { toggled.push_back(std::get<bool>(value)); });

  GameObject& sliderObject = Element("Volume", {0, -300}, {1000, 100});
  sliderObject.AddComponent<Image>();
  auto& slider = sliderObject.AddComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  GameObject& fill = Element("Fill", {0, 0}, {0, 0}, &sliderObject.transform());
  slider.fillRect = fill.GetComponent<RectTransform>();
  std::vector<float> values;
  slider.onValueChanged.AddListener(
      [&](const Argument& value) { values.push_back(std::get<float>(value)); });
  Step();

  // An offset of 300 units is 150 pixels above the centre. The toggle starts on, so the first
  // click reports false.
  Click(0, {270, 480 + 150});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(markImage.enabled());
  Click(0, {270, 480 + 150});
  EXPECT_EQ(toggled, (std::vector<bool>{false, true}));
  EXPECT_TRUE(markImage.enabled());

  // The slider spans screen x 20..520.
  Press(1, {20 + 125, 330});
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  events.ProcessPointer({1, {20 + 400, 330}, PointerPhase::Held});
  EXPECT_FLOAT_EQ(slider.value(), 8);
  events.ProcessPointer({1, {900, 330}, PointerPhase::Held});  // past the end
  Release(1, {900, 330});
  // Dragging past the end clamps to the maximum.
  EXPECT_FLOAT_EQ(slider.value(), 10);
  // The fill is sized by its right anchor, which is 1 when the slider is full.
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1);
  // Releasing at the same place adds no entry, so only real changes of value are reported.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 8, 10}));
  // Set after the recorded values are compared, so a change from the rounding check cannot disturb
  // them.
  slider.wholeNumbers = true;
  slider.set_value(3.4f);
  EXPECT_FLOAT_EQ(slider.value(), 3);
}

}  // namespace
}  // namespace engine

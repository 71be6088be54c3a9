#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// A canvas scaled from the reference screen onto a headless 540 x 960 screen (half size), and
// an event system.
class UiTest : public WorldTest {
 protected:
  UiTest() {
    Screen::SetHeadlessSize(540, 960);
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    canvas = &root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
  }
  ~UiTest() override { Screen::SetHeadlessSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  // An element under `parent` (the canvas by default), centred at `position` (canvas units
  // from the centre) with `size`.
  GameObject& Element(const char* name, Vector2 position, Vector2 size,
                      Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(parent ? parent : &canvas->transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }

  void Press(int pointer, Vector2 screen) {
    events.ProcessPointer({pointer, screen, PointerPhase::Down});
  }
  void Release(int pointer, Vector2 screen) {
    events.ProcessPointer({pointer, screen, PointerPhase::Up});
  }
  void Click(int pointer, Vector2 screen) {
    Press(pointer, screen);
    Release(pointer, screen);
  }

  EventSystem events{world};
  Canvas* canvas = nullptr;
};

}  // namespace engine::test

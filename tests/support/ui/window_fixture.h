#pragma once

#include <string>

#include "game/ui/window_controller.h"
#include "tests/support/ui/popup_fixture.h"

namespace flockguard::test {

// The loaded level with a window controller, to which the test adds windows.
class WindowTest : public PopupTest {
 protected:
  WindowTest() {
    LoadLevels();
    controller = &world.CreateGameObject("Windows").AddComponent<WindowController>();
  }

  // A window of class T on an object named `name` under the controller, with a hidden body.
  template <typename T>
  T& AddWindow(const std::string& name) {
    engine::World::Batch batch(world);
    engine::GameObject& object =
        world.CreateGameObject(name, &controller->gameObject().transform());
    T& window = object.AddComponent<T>();
    engine::GameObject& body = world.CreateGameObject(name + " Body", &object.transform());
    body.SetActive(false);
    window.body = &body;
    controller->windows.emplace_back(&window);
    return window;
  }

  WindowController* controller = nullptr;
};

}  // namespace flockguard::test

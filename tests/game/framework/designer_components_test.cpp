// The listener and sender components designers place in scenes: fields read from content,
// subscriptions while active, the bag emptied when deactivated or destroyed.
#include <string>
#include <variant>

#include "bus_fixture.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/json.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "game/framework/composite_custom_void_listener.h"
#include "game/framework/custom_bool_listener.h"
#include "game/framework/custom_bool_sender.h"
#include "game/framework/custom_int_listener.h"
#include "game/framework/custom_void_listener.h"
#include "game/framework/custom_void_sender.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_event_listener.h"
#include "game/framework/main_event_sender.h"
#include "tests/support/engine/log_capture.h"

namespace flockguard::test {
namespace {

// Places listener and sender components as a scene load would, raises keys on the bus and compares
// the text of what was heard. Place returns a component that has read its fields; Listen then
// hooks a note onto its callback list, and Heard() joins the notes in the order of the calls.
// Because the bus is process-wide, subscriptions made directly by a test go into the bag, while
// those of a component should end when it is disabled, deactivated or destroyed.
class DesignerComponents : public BusTest {
 protected:
  // A component of type T on a new object, its fields read from `fields`, made active only
  // once they are set, as a scene load does.
  template <typename T>
  T& Place(const char* fields) {
    // The batch ends when Place returns, after the fields are read. A component that became active
    // earlier would subscribe before its event name was known.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject(Key());
    T& component = object.template AddComponent<T>();
    engine::ReadContext context("test scene");
    EXPECT_TRUE(engine::ReadFields(component, engine::Json::parse(fields), context));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_FALSE(context.HasErrors()) << context.errors().front();
    return component;
  }

  // Notes every call of `list` with its argument.
  void Listen(engine::CallbackList& list, std::string name) {
    list.AddListener([this, name = std::move(name)](const engine::Argument& argument) {
      // The variant holds exactly one type, so a bool does not match the int branch. Anything
      // else, such as no argument or Void, is noted by name alone.
      if (const bool* flag = std::get_if<bool>(&argument)) {
        heard.push_back(name + (*flag ? " true" : " false"));
      } else if (const int* number = std::get_if<int>(&argument)) {
        heard.push_back(name + " " + std::to_string(*number));
      } else {
        heard.push_back(name);
      }
    });
  }

  // Destroyed before the `heard` and `bag` of the base class, so callbacks that run while the
  // world goes down still find the list they write to.
  engine::World world;
  engine::LogCapture log;
};

TEST_F(DesignerComponents, MainEventListenerHearsItsEventOnlyWhileActive) {
  auto& listener = Place<MainEventListener>(R"({"_event": "Win", "_callback": []})");
  Listen(listener.callback, "heard");

  // The text "Win" and the enum value name the same event, so a listener set up from content hears
  // both forms.
  EventManager::Invoke("Win");
  EventManager::Invoke(MainEnumEvent::Fail);
  EXPECT_EQ(Heard(), "heard");

  heard.clear();
  listener.gameObject().SetActive(false);
  EventManager::Invoke(MainEnumEvent::Win);
  listener.gameObject().SetActive(true);
  EventManager::Invoke(MainEnumEvent::Win);  // heard once: the bag was emptied on deactivation
  // Disabling just the component, with its object still active, must also end the subscription. Of
  // the three raises since the clear, only the middle one is heard.
  listener.set_enabled(false);
  EventManager::Invoke(MainEnumEvent::Win);
  EXPECT_EQ(Heard(), "heard");
}

TEST_F(DesignerComponents, DestroyedListenerLeavesNothingSubscribed) {
  auto& listener = Place<MainEventListener>(R"({"_event": "Pause"})");
  Listen(listener.callback, "heard");
  auto& composite = Place<CompositeCustomVoidListener>(
      R"({"_events": [{"eventName": "DestroyedListener.a", "callback": []}]})");
  Listen(composite.events[0].callback, "a");

  world.DestroyImmediate(&listener.gameObject());
  // Unlike DestroyImmediate, Destroy takes effect later, so the step that follows is needed before
  // the raises.
  world.Destroy(&composite.gameObject());
  world.Step(1.0 / 60.0);
  EventManager::Invoke(MainEnumEvent::Pause);
  EventManager::Invoke("DestroyedListener.a");
  EXPECT_EQ(Heard(), "");
}

TEST_F(DesignerComponents, CompositeListenerHearsEachRecordUnderItsName) {
  auto& composite = Place<CompositeCustomVoidListener>(R"({"_events": [
      {"eventName": "Composite.open", "callback": []},
      {"eventName": "Composite.close", "callback": []}]})");
  Listen(composite.events[0].callback, "open");
  Listen(composite.events[1].callback, "close");

  EventManager::Invoke("Composite.close");
  EventManager::Invoke("Composite.open");
  // A raise with an int goes to a separate channel of the same key, so "open" is not noted a
  // second time.
  EventManager::Invoke<int>("Composite.open", 1);
  // The order follows the raises, not the order of the records in the content.
  EXPECT_EQ(Heard(), "close open");

  heard.clear();
  composite.set_enabled(false);
  EventManager::Invoke("Composite.open");
  EXPECT_EQ(Heard(), "");
}

TEST_F(DesignerComponents, TypedListenersPassTheValueOn) {
  // Key and argument type together select the channel, so each listener hears only raises that
  // match both.
  Listen(Place<CustomBoolListener>(R"({"_eventName": "Typed.flag"})").callback, "bool");
  Listen(Place<CustomIntListener>(R"({"_eventName": "Typed.count"})").callback, "int");
  Listen(Place<CustomVoidListener>(R"({"_eventName": "Typed.void"})").callback, "Void");

  EventManager::Invoke("Typed.flag", false);
  EventManager::Invoke("Typed.count", 7);
  EventManager::Invoke("Typed.void", Void{});
  EventManager::Invoke("Typed.count", true);  // another channel
  EventManager::Invoke("Typed.void");         // the no-argument channel is not the Void one
  EXPECT_EQ(Heard(), "bool false int 7 Void");
}

TEST_F(DesignerComponents, SendersRaiseTheirEventsOnTheirChannels) {
  AddTo(EventManager::Add(MainEnumEvent::Restart, Note("restart")), bag);
  AddTo(EventManager::Add("Senders.void", Note("void")), bag);
  // A listener component is used in place of Note so that the value sent is recorded along with
  // the key.
  Listen(Place<CustomBoolListener>(R"({"_eventName": "Senders.flag"})").callback, "flag");

  Place<MainEventSender>(R"({"_event": "Restart"})").Send();
  Place<CustomVoidSender>(R"({"_eventName": "Senders.void"})").Send();
  auto& boolSender = Place<CustomBoolSender>(R"({"_eventName": "Senders.flag"})");
  boolSender.Send(false);
  // Without an argument the bool sender raises true, which is why the last entry is "flag true".
  boolSender.Send();
  EXPECT_EQ(Heard(), "restart void flag false flag true");
}

// A button's click list wired to the senders' registered methods.
TEST_F(DesignerComponents, SendersAreReachableFromWiredCallbacks) {
  AddTo(EventManager::Add(MainEnumEvent::NextLevel, Note("next")), bag);
  Listen(Place<CustomBoolListener>(R"({"_eventName": "Wired.flag"})").callback, "flag");
  auto& mainSender = Place<MainEventSender>(R"({"_event": "NextLevel"})");
  auto& boolSender = Place<CustomBoolSender>(R"({"_eventName": "Wired.flag"})");

  engine::CallbackList click;
  click.callbacks.resize(2);
  click.callbacks[0].target = &mainSender;
  click.callbacks[0].method = "Send";
  click.callbacks[1].target = &boolSender;
  click.callbacks[1].method = "Send";
  // Send without an argument would give true, so hearing false proves that the argument stored in
  // the list reached the sender.
  click.callbacks[1].argument = false;
  // The entries run in list order, so "next" is noted before "flag false".
  click.Invoke();
  EXPECT_EQ(Heard(), "next flag false");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace flockguard::test

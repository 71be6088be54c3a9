// The channels of values of any kind, and the user-interface events scoped by a model type.
#include <any>
#include <string>

#include "bus_fixture.h"
#include "game/framework/dynamic_event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/ui_event_system.h"

namespace flockguard::test {

// Checks that the dynamic bus hands a std::any or an ObjectArgs array to callbacks of the matching
// kind, and that model-scoped events travel on the same bus under a longer key. The tests
// subscribe, put the returned tokens in the fixture's bag, invoke, and compare the notes collected
// in heard. ShopModel and SkinsModel carry no data: their type alone matters, since its name goes
// into the key that UIEventSystem builds. Renaming ShopModel or moving it to another namespace
// therefore changes the key texts expected below.
struct ShopModel {};
struct SkinsModel {};

namespace {

using DynamicEvents = BusTest;

TEST_F(DynamicEvents, ValueReachesTheCallbackUnchanged) {
  const std::string key = Key();
  const std::any* seen = nullptr;
  AddTo(DynamicEventManager::Add(key,
                                 [&](const std::any& value) {
                                   seen = &value;
                                   heard.push_back(std::any_cast<std::string>(value));
                                 }),
        bag);

  // A named std::any gives the test an address to compare: the callback must get this very object,
  // not a copy of it.
  const std::any value = std::string("coins");
  DynamicEventManager::Invoke(key, value);
  EXPECT_EQ(seen, &value);
  EXPECT_EQ(Heard(), "coins");
}

TEST_F(DynamicEvents, RemoveAndEnumerationKeysOfBothChannels) {
  // Both callbacks are kept in variables so that the later Remove calls can be given the very ones
  // that were added.
  const DynamicArgCallback onValue = [&](const std::any&) { heard.push_back("value"); };
  const DynamicArgsCallback onArgs = [&](const ObjectArgs&) { heard.push_back("args"); };
  AddTo(DynamicEventManager::Add(MainEnumEvent::Pause, onValue), bag);
  AddTo(DynamicEventManager::Add(MainEnumEvent::Pause, onArgs), bag);

  DynamicEventManager::Invoke("Pause", 1);
  DynamicEventManager::Invoke("Pause", ObjectArgs{});
  // Text and enumeration member are mixed across adding, invoking and removing, so a key formed
  // differently in one of them shows. The two Invoke calls after the removals must add nothing to
  // "value args".
  DynamicEventManager::Remove(MainEnumEvent::Pause, onValue);
  DynamicEventManager::Remove("Pause", onArgs);
  DynamicEventManager::Invoke(MainEnumEvent::Pause, 1);
  DynamicEventManager::Invoke(MainEnumEvent::Pause, ObjectArgs{});
  EXPECT_EQ(Heard(), "value args");
}

using UIEvents = BusTest;

TEST_F(UIEvents, ModelEventReachesOnlyTheSameModelsCallbacks) {
  const std::string key = Key();
  AddTo(UIEventSystem::AddEvent<ShopModel>(key, [&](const std::any&) { heard.push_back("shop"); }),
        bag);
  AddTo(
      UIEventSystem::AddEvent<SkinsModel>(key, [&](const std::any&) { heard.push_back("skins"); }),
      bag);
  AddTo(DynamicEventManager::Add(key, [&](const std::any&) { heard.push_back("plain"); }), bag);

  // Three callbacks share the key text, yet one may answer: the model type leads to a longer key,
  // and the plain key names another event.
  UIEventSystem::InvokeEvent<ShopModel>(key, 1);
  EXPECT_EQ(Heard(), "shop");

  heard.clear();
  // Raises the same event with the full key spelled out: prefix, qualified type name, underscore,
  // key.
  DynamicEventManager::Invoke("UIVM_SWITCHER_flockguard::test::ShopModel_" + key, 1);
  EXPECT_EQ(Heard(), "shop");
}

TEST_F(UIEvents, ArrayEventsRemovalAndEnumerationKeys) {
  const DynamicArgsCallback onArgs = [&](const ObjectArgs& args) {
    heard.push_back("args " + std::to_string(args.size()));
  };
  AddTo(UIEventSystem::AddEvent<ShopModel>(MainEnumEvent::Restart, onArgs), bag);

  // Two elements give "args 2". The SkinsModel call and the one after the removal carry one
  // element each, so a wrong delivery would show as "args 1".
  UIEventSystem::InvokeEvent<ShopModel>("Restart", ObjectArgs{1, 2});
  UIEventSystem::InvokeEvent<SkinsModel>(MainEnumEvent::Restart, ObjectArgs{1});
  UIEventSystem::RemoveEvent<ShopModel>(MainEnumEvent::Restart, onArgs);
  UIEventSystem::InvokeEvent<ShopModel>(MainEnumEvent::Restart, ObjectArgs{1});
  EXPECT_EQ(Heard(), "args 2");
  EXPECT_EQ(UIEventSystem::BusKey<ShopModel>("Restart"),
            "UIVM_SWITCHER_flockguard::test::ShopModel_Restart");
}

}  // namespace
}  // namespace flockguard::test

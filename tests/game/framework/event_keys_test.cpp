// What names an event: the text of the key, an enumeration member standing for its name, and
// the channel, which keeps equal keys of different callback kinds apart.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "bus_fixture.h"
#include "engine/reflect/enum_table.h"
#include "game/framework/dynamic_event_manager.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/void.h"

namespace flockguard::test {

// A second enumeration with a member of the same name as one of MainEnumEvent's.
enum class MainEvents { Clear, Reset };
// Checks what tells one event from another: the text of the key, the name an enumeration member
// stands for, and the channel that follows from the callback's parameter type. Listeners put a
// label in heard, and the tests invoke by different forms of the key and read which labels arrive.
// Clear alone is declared by name here. Reset, whose value is 1, has no declared name, and the
// test of undeclared values depends on that: declaring it would change its key from "1" to
// "Reset".
FG_ENUM(MainEvents, Clear)

namespace {

using EventKeys = BusTest;

TEST_F(EventKeys, EnumerationMemberIsItsNameWhateverTheEnumeration) {
  AddTo(EventManager::Add("Clear", Note("text")), bag);
  AddTo(EventManager::Add(MainEvents::Clear, Note("MainEvents")), bag);
  AddTo(EventManager::Add(MainEnumEvent::Clear, Note("MainEnumEvent")), bag);
  // Same text, but on the channel for int. This listener must stay silent for the calls without a
  // value and be the only one to answer Invoke<int>.
  AddTo(EventManager::Add<int>("Clear", [&](int) { heard.push_back("int channel"); }), bag);

  EventManager::Invoke(MainEnumEvent::Clear);
  EXPECT_EQ(Heard(), "text MainEvents MainEnumEvent");

  heard.clear();
  // The text and the member of the other enumeration name the same event, so each of these two
  // calls runs the three listeners in the order they were added.
  EventManager::Invoke("Clear");
  EventManager::Invoke(MainEvents::Clear);
  EXPECT_EQ(Heard(), "text MainEvents MainEnumEvent text MainEvents MainEnumEvent");

  heard.clear();
  EventManager::Invoke<int>("Clear", 3);
  EXPECT_EQ(Heard(), "int channel");
}

TEST_F(EventKeys, EnumerationFormsOfEveryOperationUseTheName) {
  // Wrapped once and kept, because Remove must be given an equal callback; wrapping the lambda a
  // second time would not match.
  const EventCallback<const int&> onWin = [&](int level) {
    heard.push_back("win " + std::to_string(level));
  };
  AddTo(EventManager::Add<int>(MainEnumEvent::Win, onWin), bag);
  EventManager::Invoke("Win", 4);
  // The 5 sent after this must go unheard. With the listener still in place the result would be
  // "win 4 win 5".
  EventManager::Remove<int>(MainEnumEvent::Win, onWin);
  EventManager::Invoke(MainEnumEvent::Win, 5);
  EXPECT_EQ(Heard(), "win 4");

  heard.clear();
  const ObjectArgsCallback onArgs = [&](const ObjectArgs& args) {
    heard.push_back("args " + std::to_string(args.size()));
  };
  AddTo(EventManager::Add(MainEnumEvent::Fail, onArgs), bag);
  // Two elements give "args 2". The array of one element is sent after the removal and must leave
  // no "args 1".
  EventManager::Invoke("Fail", ObjectArgs{1, 2});
  EventManager::Remove(MainEnumEvent::Fail, onArgs);
  EventManager::Invoke(MainEnumEvent::Fail, ObjectArgs{1});
  EXPECT_EQ(Heard(), "args 2");
}

// Every value without a declared name would otherwise share the empty key.
TEST_F(EventKeys, UndeclaredEnumerationValueIsKeyedByItsNumber) {
  AddTo(EventManager::Add("1", Note("one")), bag);
  AddTo(EventManager::Add("", Note("empty")), bag);

  // Reset is the second member, so its number is 1 and the listener on "1" answers. The one on the
  // empty key would reveal a missing name that became empty text.
  EventManager::Invoke(MainEvents::Reset);
  EXPECT_EQ(Heard(), "one");
}

// A base and a derived type for the channel test: a TutorialLevelData can be passed where a
// LevelDataBase is expected, so the two channels could be mixed up if the lookup went by the wrong
// type.
struct LevelDataBase {
  int index = 0;
};
struct TutorialLevelData : LevelDataBase {};

// Each entry raises the key on one channel; only the listener of that channel may hear it.
struct ChannelCase {
  const char* listener;
  std::function<void(const std::string& key)> raise;
};

TEST_F(EventKeys, SameKeyInTwoChannelsNamesTwoEvents) {
  const std::string key = Key();
  AddTo(EventManager::Add(key, Note("none")), bag);
  AddTo(EventManager::Add<int>(key, [&](int) { heard.push_back("int"); }), bag);
  AddTo(EventManager::Add<bool>(key, [&](bool) { heard.push_back("bool"); }), bag);
  // Void is a type with a value of its own, so this channel is separate from the one of callbacks
  // that take nothing.
  AddTo(EventManager::Add<Void>(key, [&](Void) { heard.push_back("Void"); }), bag);
  AddTo(
      EventManager::Add<LevelDataBase>(key, [&](const LevelDataBase&) { heard.push_back("base"); }),
      bag);
  AddTo(EventManager::Add<TutorialLevelData>(
            key, [&](const TutorialLevelData&) { heard.push_back("derived"); }),
        bag);
  AddTo(EventManager::Add(key, [&](const ObjectArgs&) { heard.push_back("args"); }), bag);
  AddTo(DynamicEventManager::Add(key, [&](const std::any&) { heard.push_back("dynamic"); }), bag);
  // ObjectArgs arrays are accepted by both managers, and the same key in each must still name two
  // events.
  AddTo(DynamicEventManager::Add(key, [&](const ObjectArgs&) { heard.push_back("dynamic args"); }),
        bag);

  const TutorialLevelData tutorial;
  // The lambdas receive the key when they run. The two that capture by reference use tutorial,
  // which is therefore declared before the table and outlives it.
  const std::vector<ChannelCase> cases = {
      {"none", [](const std::string& k) { EventManager::Invoke(k); }},
      {"int", [](const std::string& k) { EventManager::Invoke(k, 1); }},
      {"bool", [](const std::string& k) { EventManager::Invoke(k, true); }},
      {"Void", [](const std::string& k) { EventManager::Invoke(k, Void{}); }},
      // The static type of the call selects the table, not the object's own type.
      {"base", [&](const std::string& k) { EventManager::Invoke<LevelDataBase>(k, tutorial); }},
      {"derived", [&](const std::string& k) { EventManager::Invoke(k, tutorial); }},
      {"args", [](const std::string& k) { EventManager::Invoke(k, ObjectArgs{1}); }},
      {"dynamic", [](const std::string& k) { DynamicEventManager::Invoke(k, 1); }},
      {"dynamic args", [](const std::string& k) { DynamicEventManager::Invoke(k, ObjectArgs{1}); }},
  };
  for (const ChannelCase& c : cases) {
    // Cleared for each case, so that Heard() holds what this one call caused and an extra listener
    // shows up as a second label.
    heard.clear();
    c.raise(key);
    EXPECT_EQ(Heard(), c.listener);
  }
}

TEST_F(EventKeys, TypedValueReachesTheCallback) {
  const std::string key = Key();
  AddTo(EventManager::Add<LevelDataBase>(
            key, [&](const LevelDataBase& level) { heard.push_back(std::to_string(level.index)); }),
        bag);

  EventManager::Invoke(key, LevelDataBase{7});
  EXPECT_EQ(Heard(), "7");
}

TEST_F(EventKeys, ArrayChannelsHandTheCallersArrayItselfToEveryCallback) {
  const std::string key = Key();
  // Addresses are collected rather than contents, because a copy with equal contents would pass a
  // comparison by value.
  std::vector<const ObjectArgs*> seen;
  const auto note = [&](const ObjectArgs& args) { seen.push_back(&args); };
  // The lambda is added twice under one key and neither entry replaces the other. With the dynamic
  // channel that makes the three deliveries expected below.
  AddTo(EventManager::Add(key, note), bag);
  AddTo(EventManager::Add(key, note), bag);
  AddTo(DynamicEventManager::Add(key, note), bag);

  const ObjectArgs args = {std::string("level"), 3};
  EventManager::Invoke(key, args);
  DynamicEventManager::Invoke(key, args);
  ASSERT_EQ(seen.size(), 3U);
  for (const ObjectArgs* delivered : seen)
    EXPECT_EQ(delivered, &args);
  EXPECT_EQ(std::any_cast<int>(args[1]), 3);
}

}  // namespace
}  // namespace flockguard::test

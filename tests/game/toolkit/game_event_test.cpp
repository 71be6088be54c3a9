// Event assets: who hears a raise, in which order, and what (un)registering during one does.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/events/float_variable.h"
#include "game/events/int_event.h"
#include "game/events/int_listener.h"
#include "game/events/int_variable.h"
#include "game/events/void_event.h"
#include "game/events/void_listener.h"
#include "game/events/void_sender.h"
#include "tests/support/engine/log_capture.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using Calls = std::vector<std::string>;

// A code listener that notes its name; its hook runs inside the first raise it hears.
class NamedListener : public IGameEventListener<int> {
 public:
  std::string name;
  // Points at the log of the owning ListenerSet. It has to be set before the first raise, because
  // OnEventInvoked writes through it without a check.
  Calls* calls = nullptr;
  std::function<void()> hook;

  virtual ~NamedListener() = default;
  // The name is noted before the hook runs, so whatever a raise inside the hook adds comes after
  // it in the log. The value is ignored; these tests look only at who is called and when.
  void OnEventInvoked(int) override {
    calls->push_back(name);
    // The hook is emptied before it is called, not after. A hook that raises the event again
    // reaches this same listener, finds no hook and stops there instead of recursing without end.
    // It also leaves the second raise of a test without a hook.
    if (auto once = std::exchange(hook, nullptr)) once();
  }
};

// Listeners "a", "b" and "c" sit in one array, so their addresses rise with their names.
struct ListenerSet {
  IntEvent event;
  // Four listeners, so that "d" can stay unregistered until a hook registers it in the middle of a
  // raise.
  std::array<NamedListener, 4> all;
  Calls calls;

  // Index 0 becomes "a" and index 3 becomes "d". The listeners keep the address of this set's own
  // log, so a set has to stay where it was built: a copy's listeners would still write to the
  // original.
  ListenerSet() {
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i].name = std::string(1, static_cast<char>('a' + i));
      all[i].calls = &calls;
    }
  }
  // Turns a letter into an index, 'c' - 'a' = 2 for example. Only 'a' to 'd' are valid, as nothing
  // here checks the range.
  NamedListener& operator[](char name) { return all[static_cast<std::size_t>(name - 'a')]; }

  // Clearing first means the result holds the calls of this raise alone, including those of raises
  // nested inside it. The log is returned by value, so a later raise does not change a result
  // already taken.
  Calls Raise() {
    calls.clear();
    event.Invoke(0);
    return calls;
  }
};

// One row of the table below. The first expected list shows what the hook did to the raise already
// under way, the second shows which registrations it left behind.
struct RaiseCase {
  const char* what;
  std::string order;  // registration order
  // Run by "b" inside the first raise.
  std::function<void(ListenerSet&)> duringFirstRaise;
  Calls firstRaise;
  Calls secondRaise;
};

class RaiseOrderTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RaiseOrderTest, ListenersHearRaisesInRegistrationOrder) {
  const RaiseCase& c = GetParam();
  ListenerSet set;
  // One registration for each letter, in string order, so "abab" registers both "a" and "b" twice.
  for (char name : c.order)
    set.event.RegisterListener(set[name]);
  // Rows without an action leave "b" without a hook, since calling an empty std::function would
  // throw. The references in the lambda stay valid because the row and the set both outlive the
  // two raises.
  if (c.duringFirstRaise) set['b'].hook = [&] { c.duringFirstRaise(set); };

  // The two raises must stay in this order, because the hook is used up by the first one.
  EXPECT_EQ(set.Raise(), c.firstRaise);
  EXPECT_EQ(set.Raise(), c.secondRaise);
}

// The nested raise reads like this: the outer raise notes a and b, then b's hook raises again and
// notes a, b and c, and finally the outer raise goes on with c. That gives a, b, a, b, c, c.
INSTANTIATE_TEST_SUITE_P(
    GameEvent, RaiseOrderTest,
    ::testing::Values(
        RaiseCase{"not the order of their addresses", "cab", {}, {"c", "a", "b"}, {"c", "a", "b"}},
        RaiseCase{"registered twice, heard once", "abab", {}, {"a", "b"}, {"a", "b"}},
        RaiseCase{"one registered during a raise hears the next",
                  "abc",
                  [](ListenerSet& s) { s.event.RegisterListener(s['d']); },
                  {"a", "b", "c"},
                  {"a", "b", "c", "d"}},
        RaiseCase{"registering one already there changes nothing",
                  "abc",
                  [](ListenerSet& s) { s.event.RegisterListener(s['a']); },
                  {"a", "b", "c"},
                  {"a", "b", "c"}},
        RaiseCase{"one unregistered before its turn is not called",
                  "abc",
                  [](ListenerSet& s) { s.event.UnregisterListener(s['c']); },
                  {"a", "b"},
                  {"a", "b"}},
        RaiseCase{"one unregistered after its turn misses nobody",
                  "abc",
                  [](ListenerSet& s) { s.event.UnregisterListener(s['a']); },
                  {"a", "b", "c"},
                  {"b", "c"}},
        RaiseCase{"one unregistering itself misses nobody",
                  "abc",
                  [](ListenerSet& s) { s.event.UnregisterListener(s['b']); },
                  {"a", "b", "c"},
                  {"a", "c"}},
        RaiseCase{"unregistering and registering itself moves it last",
                  "abc",
                  [](ListenerSet& s) {
                    // "b" has already had its turn here, so the running raise does not call it
                    // again. It gives up its middle place and joins at the end, which turns a, b,
                    // c into a, c, b for the next raise.
                    s.event.UnregisterListener(s['b']);
                    s.event.RegisterListener(s['b']);
                  },
                  {"a", "b", "c"},
                  {"a", "c", "b"}},
        RaiseCase{"one registered again before its turn waits for the next raise",
                  "abc",
                  [](ListenerSet& s) {
                    // "c" is still waiting when it is removed, and that costs it its turn in the
                    // running raise. Registering again does not give the turn back; it counts from
                    // the next raise on.
                    s.event.UnregisterListener(s['c']);
                    s.event.RegisterListener(s['c']);
                  },
                  {"a", "b"},
                  {"a", "b", "c"}},
        RaiseCase{"a raise inside a raise reaches everyone once",
                  "abc",
                  [](ListenerSet& s) { s.event.Invoke(0); },
                  {"a", "b", "a", "b", "c", "c"},
                  {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<RaiseCase>& raise) {
      // GoogleTest does not accept spaces or commas in a parameter's name, so they become
      // underscores: "registered twice, heard once" gives "registered_twice__heard_once". Two rows
      // must not end up with the same name.
      std::string name;
      for (const char* p = raise.param.what; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(GameEvent, AFailingListenerDoesNotKeepTheEventFromTheOthers) {
  ListenerSet set;
  for (char name : std::string("abc"))
    set.event.RegisterListener(set[name]);
  // The first listener throws, so both others are still waiting when it happens. Raise() returning
  // normally shows that the exception does not leave Invoke, and the log shows that its text is
  // not lost.
  set['a'].hook = [] { throw std::runtime_error("broken"); };
  engine::LogCapture log;
  EXPECT_EQ(set.Raise(), (Calls{"a", "b", "c"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
}

// What a board of listeners heard, wired to it as designers wire callbacks.
class EventProbe : public engine::Behaviour {
  FG_REFLECTED(EventProbe, engine::Behaviour)

 public:
  // Shared by all probes because they are created from JSON, where no pointer to a log can be
  // passed in. The fixture sets it before a board exists and clears it afterwards.
  static inline Calls* heard = nullptr;

  // The object's name leads the entry, so two boards answering the same event can be told apart,
  // as in "First 7" and "Second 7".
  void Take(int value) { heard->push_back(name() + " " + std::to_string(value)); }
  void Ping() { heard->push_back(name() + " ping"); }
};

// These names are what the "method" entries of the board's JSON refer to, so both have to change
// together.
FG_DEFINE_TYPE(EventProbe) {
  type.Method("Take", &EventProbe::Take).Method("Ping", &EventProbe::Ping);
}

// The sender and the VoidListener name the same asset path. A send from one board can therefore
// reach the listeners of others, provided that the path leads to one shared event.
constexpr const char* kBoard = R"({"template": "Board", "objects": [
  {"id": "board", "name": "Board", "components": [
    {"type": "IntListener", "fields": {"_gameEvent": {"$asset": "events/Score.json"},
        "_eventResponse": [{"target": {"$ref": "probe"}, "method": "Take"}]}},
    {"type": "VoidListener", "fields": {"_gameEvent": {"$asset": "events/Finished.json"},
        "_eventResponse": [{"target": {"$ref": "probe"}, "method": "Ping"}]}},
    {"type": "VoidSender", "fields": {"_event": {"$asset": "events/Finished.json"}}},
    {"type": "EventProbe", "id": "probe"}]}]})";

class EventContentTest : public ToolkitContentTest {
 protected:
  EventContentTest() {
    // The files have to be written before the loads below. The 7 is what a raise without an
    // argument sends.
    Write("events/Score.json", R"({"$type": "IntEvent", "_value": 7})");
    Write("events/Finished.json", R"({"$type": "VoidEvent"})");
    EventProbe::heard = &heard;
    score = assets.Load<IntEvent>("events/Score.json");
    finished = assets.Load<VoidEvent>("events/Finished.json");
  }
  // The static pointer outlives the fixture, while the log it points to does not.
  ~EventContentTest() override { EventProbe::heard = nullptr; }

  // Boards come out of the template with the same name, so each is renamed after it is made. The
  // probe reads the name when it is called, so the new one shows up in the log.
  engine::GameObject& Board(const std::string& name) {
    engine::GameObject& board = Make(kBoard);
    board.set_name(name);
    return board;
  }
  std::shared_ptr<IntEvent> score;
  std::shared_ptr<VoidEvent> finished;
  Calls heard;
};

TEST_F(EventContentTest, ListenersOfTheContentAnswerWhileActive) {
  ASSERT_TRUE(score && finished);
  engine::GameObject& first = Board("First");
  engine::GameObject& second = Board("Second");

  score->Invoke();
  EXPECT_EQ(heard, (Calls{"First 7", "Second 7"})) << "Invoke() sends the asset's value";
  heard.clear();
  // Only the second board sends, yet both answer, because their fields resolved to the same event
  // object.
  second.GetComponent<VoidSender>()->Send();
  EXPECT_EQ(heard, (Calls{"First ping", "Second ping"})) << "one path, one event";

  heard.clear();
  // Switching off takes the first board's listener out of the event and switching on puts it back
  // at the end. So 3 reaches only Second, and 4 reaches Second before First.
  first.SetActive(false);
  score->Invoke(3);
  first.SetActive(true);
  score->Invoke(4);
  EXPECT_EQ(heard, (Calls{"Second 3", "Second 4", "First 4"}))
      << "an inactive listener hears nothing; back, it hears again, from the end of the order";

  world.DestroyImmediate(&first);
  world.DestroyImmediate(&second);
  // The fixture still holds both events, so their counts can be read after the boards are gone.
  // Zero means that destruction removed the registrations of both boards.
  EXPECT_EQ(score->listenerCount(), 0u);
  EXPECT_EQ(finished->listenerCount(), 0u);
}

// The first board is made first, so it is registered first and its answer runs while the second is
// still waiting. The remaining count of one is the first board's own listener.
TEST_F(EventContentTest, AListenerDestroyedDuringARaiseIsNotCalled) {
  engine::GameObject& first = Board("First");
  engine::GameObject& second = Board("Second");
  // The first board's answer destroys the second before its turn.
  first.GetComponent<IntListener>()->eventResponse.AddListener(
      [&](const engine::Argument&) { world.DestroyImmediate(&second); });
  score->Invoke(1);
  EXPECT_EQ(heard, (Calls{"First 1"}));
  EXPECT_EQ(score->listenerCount(), 1u);
}

TEST_F(EventContentTest, ListenersOfATornDownWorldAreForgotten) {
  {
    // This world ends with the block, while the event lives on in the fixture. The raise that
    // follows would reach a dead listener if the teardown had left it registered.
    engine::World level;
    Board("Gone");
  }
  score->Invoke(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(score->listenerCount(), 0u);
}

TEST_F(EventContentTest, VariablesHoldTheirValueForEveryoneWhoNamesThem) {
  Write("vars/Lives.json", R"({"$type": "IntVariable", "Value": 3})");
  Write("vars/Speed.json", R"({"$type": "FloatVariable", "Value": 2.5})");
  auto lives = assets.Load<IntVariable>("vars/Lives.json");
  auto speed = assets.Load<FloatVariable>("vars/Speed.json");
  ASSERT_TRUE(lives && speed);
  EXPECT_EQ(lives->Value, 3);
  EXPECT_EQ(speed->Value, 2.5f);
  // Written through one handle and read through a second load of the same path. Getting 2, not the
  // 3 in the document, shows that both handles share one object.
  lives->Value = 2;
  EXPECT_EQ(assets.Load<IntVariable>("vars/Lives.json")->Value, 2);
}

}  // namespace
}  // namespace flockguard::test

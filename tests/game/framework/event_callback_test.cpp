// Which callbacks Remove takes for the same one.
#include <string>

#include "bus_fixture.h"
#include "game/framework/event_manager.h"

namespace flockguard::test {
namespace {

// Checks when two callbacks count as equal, and that Remove relies on this to find the entry to
// drop. Bound members compare by object and member function, and a callback made from a lambda
// equals its own copy but not a second callback made from that lambda. A lambda therefore has to
// be wrapped once and the callback kept for removal, while a member binding can be built anew.
// Counter has two members with opposite effects, so its count shows which of them ran.
class Counter {
 public:
  void Up() { ++count; }
  void Down() { --count; }
  int count = 0;
};

// Shared by the tests in this file and not reset by the fixture, so a test that reads it sets it
// to 0 first.
int plainCalls = 0;
void CountPlainCall() {
  ++plainCalls;
}

TEST(EventCallbacks, EqualityFollowsTargetAndOperation) {
  Counter first;
  Counter second;
  const auto lambda = [] {};
  const EventCallback<> fromLambda = lambda;
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is compared
  const EventCallback<> copyOfIt = fromLambda;

  EXPECT_EQ(EventCallback<>::Bind(first, &Counter::Up), EventCallback<>::Bind(first, &Counter::Up));
  EXPECT_NE(EventCallback<>::Bind(first, &Counter::Up),
            EventCallback<>::Bind(second, &Counter::Up));
  EXPECT_NE(EventCallback<>::Bind(first, &Counter::Up),
            EventCallback<>::Bind(first, &Counter::Down));
  EXPECT_EQ(EventCallback<>(&CountPlainCall), EventCallback<>(&CountPlainCall));
  EXPECT_EQ(fromLambda, copyOfIt);
  EXPECT_NE(fromLambda, EventCallback<>(lambda));  // a new callback made from the same lambda
  EXPECT_NE(fromLambda, EventCallback<>());
  EXPECT_EQ(EventCallback<>(), EventCallback<>());
}

using EventCallbackRemoval = BusTest;

TEST_F(EventCallbackRemoval, RemoveTakesAFreshBindingOfTheSameMember) {
  const std::string key = Key();
  Counter counter;
  AddTo(EventManager::Add(key, EventCallback<>::Bind(counter, &Counter::Up)), bag);
  AddTo(EventManager::Add(key, EventCallback<>::Bind(counter, &Counter::Down)), bag);
  AddTo(EventManager::Add(key, &CountPlainCall), bag);

  // Up must stay. If Down survived as well, count would end at 0 instead of 1.
  EventManager::Remove(key, EventCallback<>::Bind(counter, &Counter::Down));
  EventManager::Remove(key, &CountPlainCall);
  plainCalls = 0;
  EventManager::Invoke(key);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(plainCalls, 0);
}

TEST_F(EventCallbackRemoval, TypedRemoveMatchesOnlyItsOwnChannel) {
  const std::string key = Key();
  Counter counter;
  const auto onValue = [&](int value) { counter.count += value; };
  const EventCallback<const int&> typed = onValue;
  AddTo(EventManager::Add<int>(key, typed), bag);

  // The key and the lambda are the same, but long is another channel, so this removes nothing and
  // the 2 is still added. After the int removal the 5 is not, which leaves 2 rather than 7.
  EventManager::Remove<long>(key, EventCallback<const long&>(onValue));
  EventManager::Invoke(key, 2);
  EventManager::Remove<int>(key, typed);
  EventManager::Invoke(key, 5);
  EXPECT_EQ(counter.count, 2);
}

}  // namespace
}  // namespace flockguard::test

// Code-only events: order, removal by token, and tokens that outlive their event.
#include "game/framework/notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace flockguard::test {
namespace {

// Checks Notification, an event object that calls its listeners in the order they were added and
// returns a token for removing each. A token may be invoked in the middle of a delivery or after
// the event is destroyed, and a copied event starts without listeners.
TEST(NotificationTest, ListenersRunInOrderUntilTheirTokenRemovesThem) {
  Notification<int> event;
  std::vector<std::string> heard;
  DisposeContainer first =
      event.Add([&](int value) { heard.push_back("a" + std::to_string(value)); });
  DisposeContainer second;
  second = event.Add([&](int value) {
    heard.push_back("b" + std::to_string(value));
    // Removes an earlier listener while the event is delivering. "a1" has been heard by then, so
    // the value 2 reaches b alone, where this line runs again on a spent token and does nothing.
    first.Invoke();
  });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(event.size(), 1u);
}

TEST(NotificationTest, ATokenKeptAfterItsEventIsGoneDoesNothing) {
  DisposeContainer token;
  {
    auto event = std::make_unique<Notification<>>();
    token = event->Add([] {});
  }
  // The event was destroyed with the block above, so the token must not reach into its list.
  token.Invoke();
  EXPECT_TRUE(token.disposed());
}

TEST(NotificationTest, ACopyStartsWithoutTheListenersOfTheOriginal) {
  Notification<> original;
  int calls = 0;
  DisposeContainer token = original.Add([&] { ++calls; });
  Notification<> copy = original;
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  original.Invoke();
  EXPECT_EQ(calls, 1);
  token.Invoke();
}

}  // namespace
}  // namespace flockguard::test

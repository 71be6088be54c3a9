// Code-only events: order, removal by token, and tokens that outlive their event.
#include "game/ui/ui_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace flockguard::test {
namespace {

TEST(UiEventTest, ListenersRunInOrderUntilTheirTokenRemovesThem) {
  UiEvent<int> event;
  std::vector<std::string> heard;
  DisposeContainer first =
      event.Add([&](int value) { heard.push_back("a" + std::to_string(value)); });
  // Declared apart from its assignment, so the token exists before the listener it will hold is
  // added.
  DisposeContainer second;
  second = event.Add([&](int value) {
    heard.push_back("b" + std::to_string(value));
    first.Invoke();
  });
  // The first call gives "a1" and "b1", and b then removes a while the event is still running. The
  // second call gives "b2" only, and b invokes the spent token again without effect.
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(event.size(), 1u);
}

TEST(UiEventTest, ATokenKeptAfterItsEventIsGoneDoesNothing) {
  DisposeContainer token;
  {
    auto event = std::make_unique<UiEvent<>>();
    token = event->Add([] {});
  }
  // The event was destroyed at the end of the block, so the token must not reach into it.
  token.Invoke();
  EXPECT_TRUE(token.disposed());
}

TEST(UiEventTest, ACopyStartsWithoutTheListenersOfTheOriginal) {
  UiEvent<> original;
  int calls = 0;
  DisposeContainer token = original.Add([&] { ++calls; });
  // The copy has its own empty list, while the original keeps its listener and still counts one
  // call.
  UiEvent<> copy = original;
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  original.Invoke();
  EXPECT_EQ(calls, 1);
  token.Invoke();
}

}  // namespace
}  // namespace flockguard::test

// Tokens undo at most once; bags dispose their tokens in order and can be used again.
#include <memory>
#include <string>

#include "bus_fixture.h"
#include "game/framework/event_manager.h"

namespace flockguard::test {
namespace {

using Disposal = BusTest;

// Checks that a token undoes its subscription at most once, that copies of a token share this
// spent state, and that a bag runs its tokens in order and is empty afterwards. The token tests
// add one callback several times under one key, so the number of "A" notes left tells how many
// entries were really taken out.
TEST_F(Disposal, TokenUndoesOnceEvenWhenInvokedTwiceOrThroughACopy) {
  const std::string key = Key();
  const EventCallback<> callback = Note("A");
  DisposeContainer first = EventManager::Add(key, callback);
  AddTo(EventManager::Add(key, callback), bag);
  AddTo(EventManager::Add(key, callback), bag);

  DisposeContainer copy = first;
  // Three equal entries exist here. One undo leaves "A A"; a repeat that acted again could take
  // out another equal entry and leave fewer.
  first.Invoke();
  first.Invoke();
  copy.Invoke();
  EXPECT_TRUE(copy.disposed());
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A A");
}

TEST_F(Disposal, TokenReturnedByAddToIsTheOneInTheBag) {
  const std::string key = Key();
  const EventCallback<> callback = Note("A");
  DisposeContainer outsideTheBag = EventManager::Add(key, callback);
  AddTo(EventManager::Add(key, callback), bag);
  DisposeContainer token = AddTo(EventManager::Add(key, callback), bag);

  token.Invoke();
  bag.Dispose();  // the bag's copy of `token` is spent, so only one more entry goes
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A");
  // The bag does not hold this token, so its entry is undone by hand.
  outsideTheBag.Invoke();
}

TEST_F(Disposal, BagDisposesInOrderIncludingTokensAddedMeanwhileAndCanBeReused) {
  std::string order;
  bag.Add(DisposeContainer([&] { order += "1"; }));
  // Adds to the bag while the bag is being disposed. The new token lands behind "3" and must run
  // in the same Dispose call, giving "1234" and not "1243", so the loop over the tokens has to
  // cope with the list growing.
  bag.Add(DisposeContainer([&] {
    order += "2";
    bag.Add(DisposeContainer([&] { order += "4"; }));
  }));
  bag.Add(DisposeContainer([&] { order += "3"; }));

  bag.Dispose();
  EXPECT_EQ(order, "1234");
  EXPECT_EQ(bag.size(), 0U);
  bag.Dispose();
  EXPECT_EQ(order, "1234");

  bag.Add(DisposeContainer([&] { order += "5"; }));
  bag.Dispose();
  EXPECT_EQ(order, "12345");
}

TEST_F(Disposal, BagDestroyedWithTokensDisposesThem) {
  const std::string key = Key();
  {
    EventDisposal local;
    // Nothing calls Dispose on local; its destructor at the end of the block must undo the
    // subscription before the Invoke below.
    AddTo(EventManager::Add(key, Note("A")), local);
  }
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Disposal, SpentAndEmptyTokensDoNothing) {
  // A default-made token counts as already disposed, as there is nothing for it to undo.
  DisposeContainer empty;
  empty.Invoke();
  EXPECT_TRUE(empty.disposed());

  int runs = 0;
  DisposeContainer token([&] { ++runs; });
  EXPECT_FALSE(token.disposed());
  token.Invoke();
  token.Invoke();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace flockguard::test

/*
 * Checks that a group of disposables runs each member's action just once, whether it is disposed,
 * cleared or destroyed, and that copies of one disposable share their state. The tests count
 * through a Tally, whose disposables raise its counter when they run.
 */
#include <gtest/gtest.h>

#include "engine/rx/composite_disposable.h"

namespace engine {
namespace {

// Counts how often its disposables' actions ran.
struct Tally {
  int disposed = 0;
  // The action holds a pointer to this Tally, so the Tally must outlive its disposables; the tests
  // declare it before the composite.
  Disposable Make() {
    return Disposable([this] { ++disposed; });
  }
};

TEST(CompositeDisposable, DisposesEverythingItHoldsOnce) {
  Tally tally;
  CompositeDisposable composite;
  // AddTo hands back a disposable that shares its state with the member, so `kept` can later tell
  // that the group disposed it.
  Disposable kept = tally.Make().AddTo(composite);
  tally.Make().AddTo(composite);
  composite.Add(tally.Make());
  EXPECT_EQ(composite.count(), 3u);
  composite.Dispose();
  EXPECT_EQ(tally.disposed, 3);
  EXPECT_TRUE(kept.IsDisposed());
  EXPECT_TRUE(composite.IsDisposed());
  composite.Dispose();
  kept.Dispose();
  EXPECT_EQ(tally.disposed, 3);
}

TEST(CompositeDisposable, AddingAfterDisposalDisposesAtOnce) {
  Tally tally;
  CompositeDisposable composite;
  composite.Dispose();
  Disposable late = tally.Make().AddTo(composite);
  EXPECT_EQ(tally.disposed, 1);
  EXPECT_TRUE(late.IsDisposed());
  EXPECT_EQ(composite.count(), 0u);
}

TEST(CompositeDisposable, ClearDisposesButKeepsTakingNewOnes) {
  Tally tally;
  CompositeDisposable composite;
  tally.Make().AddTo(composite);
  composite.Clear();
  EXPECT_EQ(tally.disposed, 1);
  // Unlike after Dispose, the group is still open, so the new member is held and not run.
  Disposable next = tally.Make().AddTo(composite);
  EXPECT_FALSE(next.IsDisposed());
  EXPECT_EQ(composite.count(), 1u);
}

TEST(CompositeDisposable, AdditionDuringDisposalIsDisposedToo) {
  Tally tally;
  CompositeDisposable composite;
  // The outer action does not count itself; the one disposal counted is that of the member it adds
  // while the group is being disposed.
  composite.Add(Disposable([&] { tally.Make().AddTo(composite); }));
  composite.Dispose();
  EXPECT_EQ(tally.disposed, 1);
  EXPECT_EQ(composite.count(), 0u);
}

TEST(CompositeDisposable, DestructionDisposes) {
  Tally tally;
  {
    CompositeDisposable composite;
    tally.Make().AddTo(composite);
  }
  EXPECT_EQ(tally.disposed, 1);
}

TEST(Disposable, CopiesShareOneDisposal) {
  Tally tally;
  const Disposable original = tally.Make();
  const Disposable copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
  copy.Dispose();
  EXPECT_TRUE(original.IsDisposed());
  original.Dispose();
  EXPECT_EQ(tally.disposed, 1);
  EXPECT_FALSE(Disposable().IsDisposed());
  Disposable().Dispose();  // an empty one disposes nothing and does not fail
}

}  // namespace
}  // namespace engine

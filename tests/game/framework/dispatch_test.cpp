// How one raise walks the live list of a key: removals and additions made by the callbacks
// themselves, re-entrant raises and exceptions.
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bus_fixture.h"
#include "game/framework/event_manager.h"

namespace flockguard::test {
namespace {

using Dispatch = BusTest;

struct RemovalCase {
  const char* name;
  int remover;  // index in [A, B, C, D] of the callback that removes
  int removed;  // index of the one it removes
  const char* firstRaise;
  const char* secondRaise;
};

void PrintTo(const RemovalCase& c, std::ostream* out) {
  *out << c.name;
}

class RemovalDuringDispatch : public BusTest, public ::testing::WithParamInterface<RemovalCase> {};

// The list shifts under the running index, so the entry after a removed one at or before the
// running position is skipped in this raise only.
TEST_P(RemovalDuringDispatch, ShiftsTheLiveList) {
  const RemovalCase& c = GetParam();
  const std::string key = Key();
  const std::vector<std::string> names = {"A", "B", "C", "D"};
  std::vector<DisposeContainer> tokens(names.size());
  bool removed = false;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    EventCallback<> callback = [&, i] {
      heard.push_back(names[static_cast<std::size_t>(i)]);
      if (i == c.remover && !removed) {
        removed = true;
        tokens[static_cast<std::size_t>(c.removed)].Invoke();
      }
    };
    tokens[static_cast<std::size_t>(i)] = AddTo(EventManager::Add(key, callback), bag);
  }

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), c.firstRaise) << c.name;
  heard.clear();
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), c.secondRaise) << c.name;
}

// Named after who removes whom; what is heard in the first and in the next raise.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalDuringDispatch,
    ::testing::Values(RemovalCase{"A_removes_itself_B_is_skipped", 0, 0, "A C D", "B C D"},
                      RemovalCase{"B_removes_the_earlier_A_C_is_skipped", 1, 0, "A B D", "B C D"},
                      RemovalCase{"C_removes_itself_D_is_skipped", 2, 2, "A B C", "A B D"},
                      RemovalCase{"A_removes_the_later_C_nothing_is_skipped", 0, 2, "A B D",
                                  "A B D"}),
    [](const ::testing::TestParamInfo<RemovalCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(Dispatch, CallbackAddedDuringDispatchIsCalledInTheSameDispatchAfterTheOthers) {
  const std::string key = Key();
  bool added = false;
  AddTo(EventManager::Add(key,
                          [&] {
                            heard.push_back("A");
                            if (added) return;
                            added = true;
                            AddTo(EventManager::Add(key, Note("D")), bag);
                          }),
        bag);
  AddTo(EventManager::Add(key, Note("B")), bag);
  AddTo(EventManager::Add(key, Note("C")), bag);

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A B C D");
}

// The list's storage moves while the callback that made it grow is still running; the running
// callable and its captures must stay where they are.
TEST_F(Dispatch, CallbackThatMakesTheListGrowKeepsRunningOnItsOwnState) {
  const std::string key = Key();
  int extraCalls = 0;
  const auto label = std::make_shared<std::string>("grower, still intact after the growth");
  AddTo(EventManager::Add(key,
                          [&, label, grown = false]() mutable {
                            if (!grown) {
                              grown = true;
                              for (int i = 0; i < 200; ++i)
                                AddTo(EventManager::Add(key, [&] { ++extraCalls; }), bag);
                            }
                            heard.push_back(*label);
                          }),
        bag);

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), *label);
  EXPECT_EQ(extraCalls, 200);
}

// Sets `*released` when the callable holding it is destroyed (its moved-from copies do not).
class ReleaseFlag {
 public:
  explicit ReleaseFlag(bool& released) : released_(&released) {}
  ReleaseFlag(ReleaseFlag&& other) noexcept : released_(std::exchange(other.released_, nullptr)) {}
  ReleaseFlag(const ReleaseFlag&) = delete;
  ReleaseFlag& operator=(const ReleaseFlag&) = delete;
  ReleaseFlag& operator=(ReleaseFlag&&) = delete;
  ~ReleaseFlag() {
    if (released_ != nullptr) *released_ = true;
  }

 private:
  bool* released_;
};

// The callable of a callback that disposes its own token is released only after the raise, so
// it can go on using what it captured.
TEST_F(Dispatch, CallbackThatRemovesItselfIsReleasedOnlyAfterTheDispatch) {
  const std::string key = Key();
  bool released = false;
  DisposeContainer token;
  token = EventManager::Add(key, [&, flag = ReleaseFlag(released)] {
    DisposeContainer self = std::exchange(token, DisposeContainer());
    self.Invoke();  // drops the list entry and the token's own copy of this callback
    heard.push_back(released ? "released while running" : "alive");
  });

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "alive");
  EXPECT_TRUE(released);
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "alive");
}

TEST_F(Dispatch, ReentrantRaiseRunsToCompletionBeforeTheOuterResumes) {
  const std::string key = Key();
  int depth = 0;
  AddTo(EventManager::Add(key,
                          [&] {
                            heard.push_back("A" + std::to_string(depth));
                            if (depth > 0) return;
                            ++depth;
                            EventManager::Invoke(key);
                            --depth;
                          }),
        bag);
  AddTo(EventManager::Add(key, [&] { heard.push_back("B" + std::to_string(depth)); }), bag);

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A0 A1 B1 B0");
}

TEST_F(Dispatch, ExceptionEndsTheDispatchAndReachesTheRaiser) {
  const std::string key = Key();
  DisposeContainer thrower = AddTo(EventManager::Add(key,
                                                     [&] {
                                                       heard.push_back("A");
                                                       throw std::runtime_error("broken listener");
                                                     }),
                                   bag);
  AddTo(EventManager::Add(key, Note("B")), bag);

  EXPECT_THROW(EventManager::Invoke(key), std::runtime_error);
  EXPECT_EQ(Heard(), "A");

  // The bus is in order afterwards: a removal during the next raise still shifts the live list.
  heard.clear();
  thrower.Invoke();
  DisposeContainer self;
  self = AddTo(EventManager::Add(key,
                                 [&] {
                                   heard.push_back("C");
                                   self.Invoke();
                                 }),
               bag);
  AddTo(EventManager::Add(key, Note("D")), bag);
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "B C");
}

TEST_F(Dispatch, SameCallbackTwiceIsCalledTwiceAndOneRemoveLeavesOne) {
  const std::string key = Key();
  const EventCallback<> callback = Note("A");
  AddTo(EventManager::Add(key, callback), bag);
  AddTo(EventManager::Add(key, callback), bag);

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A A");

  heard.clear();
  EventManager::Remove(key, callback);
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A");
}

TEST_F(Dispatch, EmptyCallbackIsSkipped) {
  const std::string key = Key();
  AddTo(EventManager::Add(key, EventCallback<>()), bag);
  AddTo(EventManager::Add(key, Note("A")), bag);

  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A");
}

TEST_F(Dispatch, RaisingOrRemovingWhatNobodyAddedDoesNothing) {
  const std::string key = Key();
  EventManager::Invoke(key);
  EventManager::Invoke<int>(key, 1);
  EventManager::Invoke(key, ObjectArgs{1});
  EventManager::Remove(key, Note("never added"));

  AddTo(EventManager::Add(key, Note("A")), bag);
  EventManager::Remove(key, Note("never added"));  // a new lambda equals only its own copies
  EventManager::Invoke(key);
  EXPECT_EQ(Heard(), "A");
}

}  // namespace
}  // namespace flockguard::test

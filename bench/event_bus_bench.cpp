// EventManager::Invoke of a text key with one and with ten listeners, key lookup included, beside
// boost::signals2 signals found by the same key in a map, with the ratio of the two printed at
// the end of the run.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bench/run_with_comparisons.h"
#include "game/framework/event_disposal.h"
#include "game/framework/event_manager.h"

namespace {

// Keys other subscribers hold at the same time, as a level's framework parts would.
constexpr int kOtherKeys = 40;
// The key shares no full name with what OtherKey makes, so a raise of it has to pass the other
// subscribers by and leaves their counter alone.
constexpr const char* kKey = "Bench.OpenWinPopup";

std::string OtherKey(int i) {
  return "Bench.Other." + std::to_string(i);
}

// To be called after the timing loop, when the iteration count is final. With ten listeners and
// 1000 iterations the counter must stand at exactly 10000; a lost or doubled call marks the run as
// an error, so its time is not taken for a good one.
void CheckCalls(benchmark::State& state, std::int64_t calls, std::int64_t listeners) {
  if (calls != static_cast<std::int64_t>(state.iterations()) * listeners)
    state.SkipWithError("a listener was not called once per raise");
}

void BM_EventManagerInvoke(benchmark::State& state, std::int64_t listeners) {
  // Add and Invoke are static, so the listeners are not tied to a local object as the peer's
  // signals are. Each subscription is handed to this bag, which lives as long as the function.
  flockguard::EventDisposal bag;
  std::int64_t calls = 0;
  std::int64_t others = 0;
  for (int i = 0; i < kOtherKeys; ++i)
    AddTo(flockguard::EventManager::Add(OtherKey(i), [&others] { ++others; }), bag);
  for (std::int64_t i = 0; i < listeners; ++i)
    AddTo(flockguard::EventManager::Add(kKey, [&calls] { ++calls; }), bag);

  // Made once before the loop, so that building a string from the literal is not part of the timed
  // raise.
  const std::string key = kKey;
  for (auto _ : state) {
    flockguard::EventManager::Invoke(key);
    // Makes the compiler treat memory as read and written here, so the increments of the counter
    // cannot be gathered up across iterations.
    benchmark::ClobberMemory();
  }
  CheckCalls(state, calls, listeners);
}

// is_transparent here and the std::equal_to<> of the map are both needed for find to take a
// string_view without making a std::string. The standard gives a string and a view of the same
// text equal hashes, so the stored keys are found.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};
using SignalMap =
    std::unordered_map<std::string, boost::signals2::signal<void()>, KeyHash, std::equal_to<>>;

void BM_Signals2Invoke(benchmark::State& state, std::int64_t listeners) {
  SignalMap signals;
  std::int64_t calls = 0;
  std::int64_t others = 0;
  // operator[] makes a signal at its first use and returns the same one afterwards: ten listeners
  // become ten connections of one signal, and the map holds 41 entries in the end.
  for (int i = 0; i < kOtherKeys; ++i)
    signals[OtherKey(i)].connect([&others] { ++others; });
  for (std::int64_t i = 0; i < listeners; ++i)
    signals[kKey].connect([&calls] { ++calls; });

  const std::string key = kKey;
  for (auto _ : state) {
    // The lookup is timed with the call, to match Invoke, which also starts from a key. find adds
    // no entry for an unknown key, as operator[] would.
    if (auto signal = signals.find(std::string_view(key)); signal != signals.end())
      signal->second();
    benchmark::ClobberMemory();
  }
  CheckCalls(state, calls, listeners);
}

}  // namespace

int main(int argc, char** argv) {
  // The function pointer and the count are captured by value, so each benchmark made here stays
  // valid after this helper is gone.
  const auto with = [](void (*raise)(benchmark::State&, std::int64_t), std::int64_t listeners) {
    return [raise, listeners](benchmark::State& state) { raise(state, listeners); };
  };
  // The comparisons refer to benchmarks by name: a name changed in the first list has to change in
  // the second too.
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_EventManagerInvoke/one_listener", with(BM_EventManagerInvoke, 1)},
       {"BM_Signals2Invoke/one_listener", with(BM_Signals2Invoke, 1)},
       {"BM_EventManagerInvoke/ten_listeners", with(BM_EventManagerInvoke, 10)},
       {"BM_Signals2Invoke/ten_listeners", with(BM_Signals2Invoke, 10)}},
      {{"raise with one listener", "BM_EventManagerInvoke/one_listener",
        "BM_Signals2Invoke/one_listener"},
       {"raise with ten listeners", "BM_EventManagerInvoke/ten_listeners",
        "BM_Signals2Invoke/ten_listeners"}});
}

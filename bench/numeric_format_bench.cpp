// Cost of the designers' numeric formats on the texts views show every frame (a percent, a
// zero-padded counter, a composite price), beside fmt writing the same texts.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "bench/run_with_comparisons.h"
#include "game/framework/numeric_format.h"

namespace {

using flockguard::NumericFormat;

constexpr int kValues = 1000;

float Progress(int i) {
  return static_cast<float>(i) / kValues;
}

// Every text written, so that none is optimised away, and a check that the work was done.
template <typename Write>
void Texts(benchmark::State& state, Write write) {
  std::size_t characters = 0;
  for (auto _ : state) {
    for (int i = 0; i < kValues; ++i) {
      const std::string text = write(i);
      characters += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  if (characters == 0) return state.SkipWithError("no text was written");
  state.counters["ns_per_text"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kValues * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PercentF0(benchmark::State& state) {
  Texts(state, [](int i) { return NumericFormat::Number(Progress(i) * 100, "F0"); });
}
void PercentFmt(benchmark::State& state) {
  Texts(state, [](int i) { return fmt::format("{:.0f}", Progress(i) * 100); });
}
void CounterPadded(benchmark::State& state) {
  Texts(state, [](int i) { return NumericFormat::Number(i * 37, "000000"); });
}
void CounterFmt(benchmark::State& state) {
  Texts(state, [](int i) { return fmt::format("{:06}", i * 37); });
}
void PriceComposite(benchmark::State& state) {
  Texts(state, [](int i) { return NumericFormat::Composite("x{0}", i); });
}
void PriceFmt(benchmark::State& state) {
  Texts(state, [](int i) { return fmt::format("x{}", i); });
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithComparisons(
      argc, argv,
      {{"PercentF0", PercentF0},
       {"PercentFmt", PercentFmt},
       {"CounterPadded", CounterPadded},
       {"CounterFmt", CounterFmt},
       {"PriceComposite", PriceComposite},
       {"PriceFmt", PriceFmt}},
      {{"a float percent in \"F0\" vs fmt's \"{:.0f}\"", "PercentF0", "PercentFmt", "ns_per_text"},
       {"a counter in \"000000\" vs fmt's \"{:06}\"", "CounterPadded", "CounterFmt", "ns_per_text"},
       {"a price in \"x{0}\" vs fmt's \"x{}\"", "PriceComposite", "PriceFmt", "ns_per_text"}});
}

// Cost of advancing 10,000 running tweens per frame, beside plain loops doing the same lerps with
// the same easing function.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/run_with_comparisons.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
// One leg of the yoyo lasts 2 seconds, or 120 frames of kFrame.
constexpr float kDuration = 2;
constexpr double kFrame = 1.0 / 60;
constexpr Ease kEase = Ease::InOutSine;

// Spreads the ends over a grid 100 wide by integer division: 257 gives (57, 1, 2). The constant 1
// keeps every end, even that of 0, away from the zero the positions start from.
Vector3 EndOf(int i) {
  return {static_cast<float>(i % 100), 1, static_cast<float>(i / 100)};
}

// The counter divides the elapsed seconds by iterations × tweens × 1e-9, which leaves nanoseconds
// per tween. 100 frames in 0.05 seconds give 0.05 / 0.001 = 50.
void SetPerTween(benchmark::State& state) {
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTweens * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Endless yoyo tweens of transforms, advanced by whole frames of the world.
void TweenTransforms(benchmark::State& state) {
  World world;
  // Declared after the world it is given, so it is destroyed first.
  TweenManager tweens(world);
  Transform* first = nullptr;
  for (int i = 0; i < kTweens; ++i) {
    Transform& transform = world.CreateGameObject("Mover").transform();
    DOMove(transform, EndOf(i), kDuration).SetEase(kEase).SetLoops(-1, LoopType::Yoyo);
    if (first == nullptr) first = &transform;
  }
  for (auto _ : state)
    world.Step(kFrame);
  // Guards against reporting the time of steps that advanced nothing; the first transform stands
  // for the rest.
  if (first->position() == vec3::zero) return state.SkipWithError("the tweens moved nothing");
  SetPerTween(state);
}

// The same on plain positions behind getter and setter functions.
void TweenPlainValues(benchmark::State& state) {
  World world;
  TweenManager tweens(world);
  // Sized once and never resized, because the getters and setters below keep pointers to its
  // elements.
  std::vector<Vector3> positions(kTweens, vec3::zero);
  for (int i = 0; i < kTweens; ++i) {
    Vector3* position = &positions[static_cast<std::size_t>(i)];
    To([position] { return *position; }, [position](const Vector3& v) { *position = v; }, EndOf(i),
       kDuration)
        .SetEase(kEase)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state)
    world.Step(kFrame);
  benchmark::DoNotOptimize(positions.data());
  if (positions.front() == vec3::zero) return state.SkipWithError("the tweens moved nothing");
  SetPerTween(state);
}

// Progress of an endless yoyo after `elapsed` seconds.
float YoyoProgress(double elapsed) {
  // At 3 seconds the quotient is 1.5, half way through the leg back, so the progress is 0.5.
  return PingPong(static_cast<float>(elapsed / kDuration), 1);
}

// Peer: a loop lerping plain positions with the same ease.
void PlainLerpPositions(benchmark::State& state) {
  std::vector<Vector3> starts(kTweens, vec3::zero), ends(kTweens), positions(kTweens);
  for (int i = 0; i < kTweens; ++i)
    ends[static_cast<std::size_t>(i)] = EndOf(i);
  double elapsed = 0;
  for (auto _ : state) {
    elapsed += kFrame;
    const float t = YoyoProgress(elapsed);
    for (std::size_t i = 0; i < positions.size(); ++i)
      positions[i] = LerpUnclamped(starts[i], ends[i], EaseValue(kEase, t));
    // Exposes the buffer to the optimiser, and the clobber after it forces the writes out each
    // frame; without them the loop's results could be discarded as unused.
    benchmark::DoNotOptimize(positions.data());
    benchmark::ClobberMemory();
  }
  SetPerTween(state);
}

// Peer: the same loop writing transforms.
void PlainLerpTransforms(benchmark::State& state) {
  // Only owns the objects here: it is never stepped and has no TweenManager, so the timed loop
  // holds just the lerps and the set_position calls.
  World world;
  std::vector<Transform*> transforms;
  std::vector<Vector3> ends;
  for (int i = 0; i < kTweens; ++i) {
    transforms.push_back(&world.CreateGameObject("Mover").transform());
    ends.push_back(EndOf(i));
  }
  double elapsed = 0;
  for (auto _ : state) {
    elapsed += kFrame;
    const float t = YoyoProgress(elapsed);
    for (std::size_t i = 0; i < transforms.size(); ++i)
      transforms[i]->set_position(LerpUnclamped(vec3::zero, ends[i], EaseValue(kEase, t)));
    benchmark::ClobberMemory();
  }
  SetPerTween(state);
}

}  // namespace

int main(int argc, char** argv) {
  // The comparisons refer to benchmarks by the names registered in the first list, so a renamed
  // entry must change in both. The last one sets tweened transforms against bare positions, so its
  // gap also includes the cost of writing transforms.
  return bench::RunWithComparisons(argc, argv,
                                   {{"TweenTransforms", TweenTransforms},
                                    {"PlainLerpTransforms", PlainLerpTransforms},
                                    {"TweenPlainValues", TweenPlainValues},
                                    {"PlainLerpPositions", PlainLerpPositions}},
                                   {{"tweens of transforms vs a loop setting transforms",
                                     "TweenTransforms", "PlainLerpTransforms", "ns_per_tween"},
                                    {"tweens of plain values vs a loop over plain positions",
                                     "TweenPlainValues", "PlainLerpPositions", "ns_per_tween"},
                                    {"tweens of transforms vs a loop over plain positions",
                                     "TweenTransforms", "PlainLerpPositions", "ns_per_tween"}});
}

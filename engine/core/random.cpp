/*
 * Turns a 32-bit seed into a repeatable stream of random words and shapes that stream into floats,
 * ints, points and rotations. The shaped draws take their bits from NextUInt, which advances the
 * four words of state_, so results depend on the number and order of draws since InitState.
 * Current hands out the generator held by the current world.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

std::uint32_t RotateLeft(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// splitmix32 spreads a small seed over the whole state.
std::uint32_t SplitMix(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9e3779b9u);
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  return z ^ (z >> 16);
}

}  // namespace

Random::Random(std::uint32_t seed) {
  InitState(seed);
}

void Random::InitState(std::uint32_t seed) {
  // The four inputs differ and the mixing is one-to-one, so at most one word can be zero; an
  // all-zero state would yield zeros forever.
  for (auto& word : state_)
    word = SplitMix(seed);
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  // Saved before state_[1] changes, for the later xor into state_[2].
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets 1 come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as INT_MIN to INT_MAX would overflow an int. With a span of 6, a draw of
  // 0x80000000 scales to 3.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the bias below 2^-32 per value.
  const std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

Vector2 Random::insideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * 3.14159265f);
  // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes 0.5.
  const float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * 3.14159265f);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
  return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() {
  // Shoemake's uniform random rotation.
  const float u1 = value();
  const float u2 = Range(0.0f, 2.0f * 3.14159265f);
  const float u3 = Range(0.0f, 2.0f * 3.14159265f);
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Normalized(
      MakeQuaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

Random& Random::Current() {
  return World::Current().random();
}

}  // namespace engine

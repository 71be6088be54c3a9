/*
 * Checks the matrix built from position, rotation and scale, and the ways of multiplying a point
 * or a vector by a matrix. The fixture's scale differs on each axis and its rotation swaps axes,
 * so a wrong order of steps changes the results.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "tests/support/engine/math_assertions.h"

namespace engine {
namespace {

using testing_support::Near;

class TrsTest : public ::testing::Test {
 protected:
  const Vector3 position_{1.0f, 2.0f, 3.0f};
  const Quaternion rotation_ = Euler(0.0f, 90.0f, 0.0f);
  const Vector3 scale_{2.0f, 3.0f, 4.0f};
  // Built from the three members above, which must stay declared before it because members are
  // initialised in that order.
  const Matrix4x4 m_ = TRS(position_, rotation_, scale_);
};

TEST_F(TrsTest, ScalesThenRotatesThenTranslates) {
  // forward scales to (0, 0, 4), yaws to (4, 0, 0), then moves by position.
  EXPECT_TRUE(Near(MultiplyPoint3x4(m_, vec3::forward), Vector3(5.0f, 2.0f, 3.0f)));
  // Right scales to (2, 0, 0), yaws to (0, 0, -2), and the position moves it to (1, 2, 1).
  EXPECT_TRUE(Near(MultiplyPoint(m_, vec3::right), Vector3(1.0f, 2.0f, 1.0f)));
  EXPECT_TRUE(Near(MultiplyPoint3x4(m_, vec3::zero), position_));
}

TEST_F(TrsTest, MultiplyVectorIgnoresTranslation) {
  EXPECT_TRUE(Near(MultiplyVector(m_, vec3::forward), Vector3(4.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(Near(MultiplyVector(m_, vec3::up), Vector3(0.0f, 3.0f, 0.0f)));
}

TEST_F(TrsTest, InverseMapsPointsBack) {
  const Vector3 p{-0.5f, 7.0f, 2.5f};
  EXPECT_TRUE(Near(MultiplyPoint(Inverse(m_), MultiplyPoint(m_, p)), p, 1e-5f));
}

TEST(MultiplyPointTest, DividesByW) {
  // The first index is the column and the second the row. With w = z, the point (2, 4, 2) is
  // divided by 2, whereas MultiplyPoint3x4 leaves the bottom row out and returns it unchanged.
  Matrix4x4 projective(1.0f);
  projective[2][3] = 1.0f;  // w = z
  projective[3][3] = 0.0f;
  EXPECT_TRUE(
      Near(MultiplyPoint(projective, Vector3(2.0f, 4.0f, 2.0f)), Vector3(1.0f, 2.0f, 1.0f)));
  EXPECT_TRUE(
      Near(MultiplyPoint3x4(projective, Vector3(2.0f, 4.0f, 2.0f)), Vector3(2.0f, 4.0f, 2.0f)));
  // w == 0 would otherwise give infinities.
  EXPECT_TRUE(IsFinite(MultiplyPoint(projective, Vector3(1.0f, 1.0f, 0.0f))));
}

}  // namespace
}  // namespace engine

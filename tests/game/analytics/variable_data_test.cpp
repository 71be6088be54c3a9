// The statistics of a variable read and written through its type.
#include "game/analytics/variable_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace flockguard::test {
namespace {

// Checks that the type of a VariableData decides which of its int and float fields the shared
// accessors read and write. Sample fills the eight number fields with eight different values, so
// an accessor that picks the wrong field shows up as a wrong number. The parameterised tests cover
// reading and the conversion of floats to int, and the plain ones cover the setters and values
// outside the enumerations.
VariableData Sample(TrackingVariableType type) {
  VariableData data;
  data.type = type;
  data.maxIntValue = 9;
  data.currentIntValue = 4;
  data.addIntValue = 12;
  data.reducedIntValue = 8;
  data.maxFloatValue = 2.5f;
  data.currentFloatValue = 1.25f;
  data.addFloatValue = 3.5f;
  data.reducedFloatValue = 2.25f;
  return data;
}

// `expected` is a float for int variables too, because GetValue gives one result type for both;
// the small whole numbers used here are exact in a float.
struct Reading {
  TrackingVariableType type;
  TrackingType tracking;
  float expected;
};

class ReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadingTest, GetValueReadsTheFieldOfTheType) {
  const Reading& reading = GetParam();
  EXPECT_FLOAT_EQ(Sample(reading.type).GetValue(reading.tracking), reading.expected);
}

// Two variable types times four tracking kinds make the eight rows, and the expected numbers are
// the ones Sample stores.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadingTest,
    ::testing::Values(Reading{TrackingVariableType::Int, TrackingType::Max, 9},
                      Reading{TrackingVariableType::Int, TrackingType::Current, 4},
                      Reading{TrackingVariableType::Int, TrackingType::Added, 12},
                      Reading{TrackingVariableType::Int, TrackingType::Reduced, 8},
                      Reading{TrackingVariableType::Float, TrackingType::Max, 2.5f},
                      Reading{TrackingVariableType::Float, TrackingType::Current, 1.25f},
                      Reading{TrackingVariableType::Float, TrackingType::Added, 3.5f},
                      Reading{TrackingVariableType::Float, TrackingType::Reduced, 2.25f}));

struct IntWrite {
  float value;
  int stored;
};

class IntWriteTest : public ::testing::TestWithParam<IntWrite> {};

TEST_P(IntWriteTest, AnIntVariableTakesTheValueTruncatedTowardZero) {
  VariableData data = Sample(TrackingVariableType::Int);
  data.set_CurrentValue(GetParam().value);
  EXPECT_EQ(data.currentIntValue, GetParam().stored);
  EXPECT_FLOAT_EQ(data.currentFloatValue, 1.25f) << "the float field stays";
}

// Truncation drops the fraction on both sides of zero: -2.9 becomes -2, where rounding down would
// give -3. NaN has no nearest int and is stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, IntWriteTest,
    ::testing::Values(IntWrite{2.9f, 2}, IntWrite{-2.9f, -2}, IntWrite{0.5f, 0},
                      // Beyond the int range (where a plain cast is undefined): held at the limit.
                      IntWrite{1e10f, std::numeric_limits<int>::max()},
                      IntWrite{-1e10f, std::numeric_limits<int>::min()},
                      IntWrite{std::nanf(""), 0}));

TEST(VariableDataTest, SettersWriteTheFieldsOfTheType) {
  VariableData data = Sample(TrackingVariableType::Float);
  data.set_MaxValue(7.5f);
  data.set_AddValue(8.5f);
  data.set_ReducedValue(0.5f);
  EXPECT_FLOAT_EQ(data.maxFloatValue, 7.5f);
  EXPECT_FLOAT_EQ(data.addFloatValue, 8.5f);
  EXPECT_FLOAT_EQ(data.reducedFloatValue, 0.5f);
  EXPECT_EQ(data.maxIntValue, 9);

  // The same object changes type here, so the setters must look at the type on each call. -0.5
  // then truncates to 0, not to -1.
  data.type = TrackingVariableType::Int;
  data.set_MaxValue(7.5f);
  data.set_AddValue(8.5f);
  data.set_ReducedValue(-0.5f);
  EXPECT_EQ(data.maxIntValue, 7);
  EXPECT_EQ(data.addIntValue, 8);
  EXPECT_EQ(data.reducedIntValue, 0);
}

TEST(VariableDataTest, ValuesOutsideTheEnumerationsAreOutOfRange) {
  // The cast makes a value without an enumerator. Getter and setter must both throw instead of
  // falling back to one of the two types.
  VariableData data = Sample(static_cast<TrackingVariableType>(2));
  EXPECT_THROW(data.CurrentValue(), std::out_of_range);
  EXPECT_THROW(data.set_MaxValue(1), std::out_of_range);
  // A try block is used because the message is checked as well as the exception type: it has to
  // name the bad argument.
  try {
    (void)Sample(TrackingVariableType::Int).GetValue(static_cast<TrackingType>(4));
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("trackingType"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace flockguard::test

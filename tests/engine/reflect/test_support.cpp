/*
 * Parses JSON for the tests and turns a parse error into a test failure.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace fixture {

engine::Json ParseOrFail(std::string_view text) {
  engine::JsonParseResult parsed = engine::ParseJson(text, "test");
  EXPECT_TRUE(parsed) << parsed.error;
  // After a failed parse the test goes on with an empty value.
  return parsed ? std::move(*parsed.value) : engine::Json();
}

}  // namespace fixture

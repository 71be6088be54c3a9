#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/event_callback.h"
#include "game/framework/event_disposal.h"

namespace flockguard::test {

// The bus is process-wide and keeps its lists for the whole run: every test puts its
// subscriptions into `bag`, emptied when the test ends, and uses keys of its own.
class BusTest : public ::testing::Test {
 protected:
  // A key no other test uses.
  static std::string Key(std::string_view suffix = {}) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name() + std::string(suffix);
  }

  // A callback that notes `name` in `heard`.
  EventCallback<> Note(std::string name) {
    return [this, name = std::move(name)] { heard.push_back(name); };
  }

  std::string Heard() const {
    std::string text;
    for (const std::string& name : heard)
      text += (text.empty() ? "" : " ") + name;
    return text;
  }

  EventDisposal bag;
  std::vector<std::string> heard;
};

}  // namespace flockguard::test

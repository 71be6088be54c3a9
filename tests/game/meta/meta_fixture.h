#pragma once

#include <limits>
#include <memory>
#include <string>

#include "game/meta/currency.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

inline constexpr int kHighestCount = std::numeric_limits<int>::max();
inline constexpr int kLowestCount = std::numeric_limits<int>::min();

// A currency made in code, named like one loaded from "currencies/<name>.json".
template <typename C = Currency>
std::shared_ptr<C> MakeCurrency(const std::string& name, int startCount = 0) {
  auto currency = std::make_shared<C>();
  currency->SetPath("currencies/" + name + ".json");
  currency->startCount = startCount;
  return currency;
}

// The real save system over a store of the test's own.
using MetaTest = SaveTest;

}  // namespace flockguard::test

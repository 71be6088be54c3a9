/*
 * Checks how the default preference path follows the environment: an absolute XDG_DATA_HOME wins,
 * while an unset, empty or relative one falls back to .local/share under HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"

namespace engine {
namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied into a string before Apply, since setenv may overwrite what getenv
  // points to. The name is kept as a bare pointer and must outlive the object, as literals do.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(previous_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // No value removes the variable, while an empty string sets it to empty; the cases need both.
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> previous_;
};

TEST(PreferenceStoreDefaultPathTest, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"xdg set", "/data/xdg", "/data/xdg/flockguard/prefs.sqlite3"},
      {"xdg unset", std::nullopt, "/home/player/.local/share/flockguard/prefs.sqlite3"},
      {"xdg empty", "", "/home/player/.local/share/flockguard/prefs.sqlite3"},
      {"xdg relative", "data", "/home/player/.local/share/flockguard/prefs.sqlite3"},
  };
  ScopedEnv home("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each pass, so the variable is restored before the next case.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(PreferenceStore::DefaultPath("flockguard"), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine

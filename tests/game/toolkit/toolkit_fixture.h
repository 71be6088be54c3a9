#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/reflect/json.h"
#include "engine/rx/timer_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world with the tweens, animators and timers views show and hide with.
class ToolkitTest : public engine::test::WorldTest {
 protected:
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::TimerScheduler timers{world};
};

// The same over a content folder of the test's own, for assets and templates as designers write
// them.
class ToolkitContentTest : public ToolkitTest {
 protected:
  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // A copy of the template document `document`; throws (failing the test) when none is made.
  engine::GameObject& Make(const std::string& document) {
    const engine::Template made("Made", engine::Json::parse(document));
    engine::GameObject* copy = engine::Instantiate(made);
    if (copy == nullptr) throw std::runtime_error("the template makes nothing");
    return *copy;
  }

  engine::ScratchDir folder;
  engine::AssetDatabase assets{folder.path()};
};

// Counts its calls and notes what `probe` says at each, e.g. whether the root is still active.
class CallbackProbe {
 public:
  explicit CallbackProbe(std::function<bool()> probe = [] { return true; })
      : probe_(std::move(probe)) {}

  std::function<void()> Callback() {
    return [this] { seen.push_back(probe_()); };
  }
  int count() const { return static_cast<int>(seen.size()); }

  std::vector<bool> seen;

 private:
  std::function<bool()> probe_;
};

}  // namespace flockguard::test

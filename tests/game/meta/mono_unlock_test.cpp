/*
 * Checks which actions a lock fires and when: one for its starting state as its object becomes
 * active, then one for each call that really changes the state. Two recording actions write to a
 * shared list, so a case compares the whole sequence, order included.
 */
#include "game/unlocks/mono_unlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/actions/action_base.h"

namespace flockguard::test {

// Writes its name each time it fires.
class NamedAction final : public ActionBase {
  FG_REFLECTED(NamedAction, ActionBase)

 public:
  void Fire() override { fired->push_back(label); }
  std::vector<std::string>* fired = nullptr;
  std::string label;
};

// No fields are registered; the test sets the label and the list directly.
FG_DEFINE_TYPE(NamedAction) {}

namespace {

struct LockSwitchCase {
  const char* name;
  bool lockedAtStart;
  std::vector<std::string> calls;  // Unlock, Lock or Unlock then Lock
  std::vector<std::string> fired;
};

TEST(MonoUnlockTest, FiresOneActionAtCreationAndOnlyOnAChange) {
  const LockSwitchCase cases[] = {
      {"locked, unlocked twice", true, {"Unlock", "Unlock"}, {"locked", "unlocked"}},
      {"unlocked, unlocked again", false, {"Unlock"}, {"unlocked"}},
      {"unlocked, locked, locked", false, {"Lock", "Lock"}, {"unlocked", "locked"}},
      {"locked, unlocked, locked", true, {"Unlock", "Lock"}, {"locked", "unlocked", "locked"}},
  };
  for (const LockSwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    std::vector<std::string> fired;
    engine::GameObject& object = engine::GameObject::Create("Gate");
    // Inactive until everything is assigned, since the gate fires its first action on activation
    // and needs its start state and callbacks by then.
    object.SetActive(false);
    auto& locked = object.AddComponent<NamedAction>();
    auto& unlocked = object.AddComponent<NamedAction>();
    locked.fired = unlocked.fired = &fired;
    locked.label = "locked";
    unlocked.label = "unlocked";
    auto& gate = object.AddComponent<MonoUnlock>();
    gate.IsLockedAtStart = c.lockedAtStart;
    gate.callbacks.locked = &locked;
    gate.callbacks.unlocked = &unlocked;
    object.SetActive(true);
    for (const std::string& call : c.calls) {
      if (call == "Unlock") gate.Unlock();
      if (call == "Lock") gate.Lock();
    }
    // The first entry comes from the activation, the rest from the calls: locked, then Unlock
    // twice, gives "locked" and a single "unlocked".
    EXPECT_EQ(fired, c.fired);
  }
}

}  // namespace
}  // namespace flockguard::test

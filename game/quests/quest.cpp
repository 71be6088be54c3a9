/*
 * Registers a quest's fields together with a check of the parts it must have, and derives its name
 * from its asset path.
 */
#include "game/quests/quest.h"

#include <filesystem>

#include "engine/reflect/type_builder.h"
#include "game/meta/i_reward.h"
#include "game/quests/i_complete_type.h"
#include "game/quests/i_life_time.h"

namespace flockguard {
namespace {

// Reports the first missing part only. The reward is not tested, so a quest without one passes.
std::string QuestProblem(const Quest& quest) {
  if (quest.lifeTime == nullptr)
    return "a quest needs a \"LifeTime\" (an \"Infinity\" for no limit)";
  // QuestData calls the completion type without a null test, so it relies on this rule.
  if (quest.completionType == nullptr) return "a quest needs a \"CompletionType\"";
  if (quest.attachedVariable.key.empty())
    return "a quest needs the \"Key\" of its \"AttachedVariable\"";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(Quest) {
  type.Field("HeaderName", &Quest::headerName)
      .Field("Description", &Quest::description)
      .Field("CompletionType", &Quest::completionType)
      .Field("AttachedVariable", &Quest::attachedVariable)
      .Field("Reward", &Quest::reward)
      .Field("LifeTime", &Quest::lifeTime)
      .Check(&QuestProblem);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them, and deleting them needs the full types.
Quest::Quest() = default;
Quest::~Quest() = default;

std::string Quest::Name() const {
  // A path of "Quests/Daily.asset" gives "Daily". Only the last extension is dropped.
  return std::filesystem::path(path()).stem().string();
}

}  // namespace flockguard

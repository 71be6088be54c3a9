/*
 * Plays a controller by giving each of its layers a player and stepping them every frame. Public
 * calls go through Ready, which rebuilds the players when the controller has changed, so
 * parameters and states can be used before the first Evaluate. Parameter and Layer are the shared
 * checks: they warn about a bad argument and return null, which callers turn into a no-op or a
 * default value.
 */
#include "engine/anim/animator.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Animator) {
  type.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode);
}

// The arithmetic is unsigned so that the multiplication wraps modulo 2^32. An empty name returns
// the starting value, which is -2128831035 as an int.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // Without the cast, bytes above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

bool Animator::Ready() {
  // A refused controller stays in built_ with no layers, so its problems are logged once and not
  // on every call. While evaluating, the old players are kept, because clearing layers_ would
  // destroy the player being stepped.
  if (controller.get() == built_ || evaluating_) return !layers_.empty();
  built_ = controller.get();
  layers_.clear();
  if (controller == nullptr) return false;
  const std::vector<std::string> problems = controller->Problems();
  for (const std::string& problem : problems)
    Log::Error("Animator on '{}' refuses controller '{}': {}", name(), controller->path(), problem);
  if (!problems.empty()) return false;
  parameters_.Reset(controller->parameters);
  // One player per layer in controller order, so an index into layers_ is the layer number callers
  // pass.
  for (const AnimatorLayer& layer : controller->layers)
    layers_.push_back(std::make_unique<AnimatorLayerPlayer>(layer, gameObject()));
  return true;
}

// The type must match exactly: GetFloat on an Int parameter warns and yields 0 instead of
// converting. When no controller plays, null comes back without a warning from here.
AnimatorParameters::Value* Animator::Parameter(int hash, AnimatorParameterType type,
                                               const char* caller) {
  if (!Ready()) return nullptr;
  AnimatorParameters::Value* value = parameters_.Find(hash);
  if (value == nullptr) {
    Log::Warning("Animator on '{}': {} names no parameter (hash {})", name(), caller, hash);
    return nullptr;
  }
  if (value->type != type) {
    Log::Warning("Animator on '{}': {} on {} parameter '{}'", name(), caller, EnumName(value->type),
                 value->name);
    return nullptr;
  }
  return value;
}

void Animator::SetTrigger(int hash) {
  // Triggers and bools share the flag member, so the type check in Parameter is what keeps SetBool
  // from raising a trigger.
  if (auto* value = Parameter(hash, AnimatorParameterType::Trigger, "SetTrigger"))
    value->flag = true;
}

void Animator::ResetTrigger(int hash) {
  if (auto* value = Parameter(hash, AnimatorParameterType::Trigger, "ResetTrigger"))
    value->flag = false;
}

void Animator::SetBool(int hash, bool flag) {
  if (auto* value = Parameter(hash, AnimatorParameterType::Bool, "SetBool")) value->flag = flag;
}

void Animator::SetInteger(int hash, int integer) {
  if (auto* value = Parameter(hash, AnimatorParameterType::Int, "SetInteger"))
    value->integer = integer;
}

void Animator::SetFloat(int hash, float number) {
  if (auto* value = Parameter(hash, AnimatorParameterType::Float, "SetFloat"))
    value->number = number;
}

// The getters are not const because Ready may have to build the players first.
bool Animator::GetBool(int hash) {
  auto* value = Parameter(hash, AnimatorParameterType::Bool, "GetBool");
  return value != nullptr && value->flag;
}

int Animator::GetInteger(int hash) {
  auto* value = Parameter(hash, AnimatorParameterType::Int, "GetInteger");
  return value != nullptr ? value->integer : 0;
}

float Animator::GetFloat(int hash) {
  auto* value = Parameter(hash, AnimatorParameterType::Float, "GetFloat");
  return value != nullptr ? value->number : 0;
}

AnimatorLayerPlayer* Animator::Layer(int layer, const char* caller) {
  if (!Ready()) return nullptr;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Warning("Animator on '{}': {} of layer {}, which does not exist", name(), caller, layer);
    return nullptr;
  }
  return layers_[static_cast<std::size_t>(layer)].get();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!Ready()) return;
  // A negative layer becomes the range of all layers: with three, 0, 1 and 2 are tried in turn and
  // only the first that has the state plays it.
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int i = first; i <= last; ++i) {
    AnimatorLayerPlayer* player = Layer(i, "Play");
    // Layer has already warned about a bad index, so the warning below is not added to it.
    if (player == nullptr) return;
    if (const int state = player->FindState(stateHash); state >= 0) {
      player->Play(state, normalizedTime);
      return;
    }
  }
  Log::Warning("Animator on '{}': Play names no state (hash {}) in {}", name(), stateHash,
               layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer));
}

// A bad layer or a missing controller gives a default-constructed info, so callers need no null
// check.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  AnimatorLayerPlayer* player = Layer(layer, "GetCurrentAnimatorStateInfo");
  return player != nullptr ? player->CurrentInfo() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  AnimatorLayerPlayer* player = Layer(layer, "GetNextAnimatorStateInfo");
  return player != nullptr ? player->NextInfo() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
  AnimatorLayerPlayer* player = Layer(layer, "IsInTransition");
  return player != nullptr && player->inTransition();
}

int Animator::layerCount() {
  return Ready() ? static_cast<int>(layers_.size()) : 0;
}

bool Animator::HasState(int layer, int stateHash) {
  AnimatorLayerPlayer* player = Layer(layer, "HasState");
  return player != nullptr && player->FindState(stateHash) >= 0;
}

void Animator::Evaluate(float gameSeconds, float realSeconds) {
  if (!Ready()) return;
  // Speed scales whichever clock is chosen: 0.02 game seconds at speed 1.5 advance the layers by
  // 0.03.
  const float seconds =
      (updateMode == AnimatorUpdateMode::Normal ? gameSeconds : realSeconds) * speed;
  // Later layers override earlier ones where both animate.
  evaluating_ = true;
  for (auto& layer : layers_) {
    layer->Step(seconds, parameters_, pose_);
    // Applied per layer, so a later layer at partial weight blends with what the earlier one just
    // wrote: 2 from the first and 6 at weight 0.5 from the second give 2 * 0.5 + 3 = 4.
    pose_.Apply();
  }
  evaluating_ = false;
}

}  // namespace engine

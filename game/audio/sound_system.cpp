/*
 * Turns a sound name into an object that plays it. A typical request draws a random entry of the
 * name, then a random clip of that entry, and PlayOneShot or PlayLoop makes an object from the
 * template for it. Awake has to run first: it fills the name table and sets the flag that lookups
 * and plays check. Two more tables remember, by name, the objects of loops and of PlayNotPlaying;
 * they hold Refs, so an object destroyed elsewhere is noticed.
 */
#include "game/audio/sound_system.h"

#include <filesystem>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_config.h"
#include "game/audio/sound_fx.h"
#include "game/audio/sound_library.h"
#include "game/audio/sound_player.h"

namespace flockguard {

FG_DEFINE_TYPE(SoundSystem) {
  type.Field("_fxTemplate", &SoundSystem::fxTemplate_)
      .Property(
          "_library",
          [](const SoundSystem& system) {
            // Null for a library set in code that is not a SoundConfig.
            return std::dynamic_pointer_cast<SoundConfig>(system.library_);
          },
          [](SoundSystem& system, std::shared_ptr<SoundConfig> library) {
            system.library_ = std::move(library);
          })
      .Method("PlaySoundFx", &SoundSystem::PlaySoundFx)
      .Method("PlayLoopFx", &SoundSystem::PlayLoopFx)
      .Method("StopLoop", &SoundSystem::StopLoop)
      .Method("PlayNotRepeatSoundFx", &SoundSystem::PlayNotRepeatSoundFx)
      .Method("PlayNotPlaying", &SoundSystem::PlayNotPlaying);
}

namespace {

constexpr std::string_view kOldSoundNamePrefix = "OldSoundName_";
// Stands in for the last clip name when none is stored; it rules out no clip unless a file is
// itself named "_".
constexpr std::string_view kNoOldSoundName = "_";

template <typename T>
const T* RandomElement(const std::vector<T>& list, engine::Random& random) {
  // The result points into `list`, so it is good only while the list stays unchanged. With three
  // elements the index is one of 0, 1 and 2.
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

// A clip is known by its file name, as designers see it.
std::string ClipName(const engine::AudioClip& clip) {
  // "sfx/pop.wav" gives "pop", so files of the same name in different folders count as one clip
  // for PlayNotRepeatSoundFx.
  return std::filesystem::path(clip.path()).stem().string();
}

std::string OldSoundKey(std::string_view name) {
  return std::string(kOldSoundNamePrefix) + std::string(name);
}

}  // namespace

void SoundSystem::Awake() {
  if (library_ == nullptr) {
    engine::Log::Warning("SoundSystem of '{}' has no sound library: every sound name is unknown",
                         name());
  } else {
    // Entries sharing a key gather in one list. They are copied, so later changes to the library's
    // entries do not reach this table.
    for (const SoundContainer& entry : library_->GetAllSound())
      nameToSoundList_[entry.key].push_back(entry);
  }
  // Registers even without a library; requests then simply find no entry.
  SoundPlayer::Initialize(*this);
  isInit_ = true;
}

const SoundContainer* SoundSystem::GetRandomSound(std::string_view name) const {
  if (!isInit_) return nullptr;
  auto found = nameToSoundList_.find(name);
  return found != nameToSoundList_.end() ? RandomElement(found->second, choices_) : nullptr;
}

SoundSystem::Choice SoundSystem::ChooseClip(const SoundContainer& entry) const {
  const std::shared_ptr<engine::AudioClip>* clip = RandomElement(entry.clips, choices_);
  // The clip is null for an entry without clips and also when the draw hits an empty slot: with
  // one empty slot in four, about one request in four is silent.
  return {clip != nullptr ? *clip : nullptr, entry.volume};
}

SoundFx* SoundSystem::MakeSoundObject() {
  if (fxTemplate_ == nullptr) {
    engine::Log::Warning("SoundSystem of '{}' has no sound object template", name());
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*fxTemplate_);
  if (object == nullptr) return nullptr;
  auto* fx = object->GetComponent<SoundFx>();
  if (fx == nullptr) {
    engine::Log::Warning("Sound object template '{}' of '{}' has no SoundFx", fxTemplate_->path(),
                         name());
    // Without a SoundFx nothing would ever destroy this object, so it goes at once and the null
    // `fx` is returned.
    engine::DestroyImmediate(object);
  }
  return fx;
}

engine::Ref<SoundFx> SoundSystem::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip,
                                              float volume) {
  // Checked before any object is made, so a sound requested while effects are off does not appear
  // when they are switched on again.
  if (!isInit_ || !SoundPlayer::SoundEnabled() || clip == nullptr) return nullptr;
  SoundFx* fx = MakeSoundObject();
  if (fx != nullptr) fx->Play(clip, volume);
  return fx;
}

void SoundSystem::PlaySoundFx(std::string_view name) {
  const SoundContainer* entry = GetRandomSound(name);
  if (entry == nullptr) return;
  const Choice choice = ChooseClip(*entry);
  PlayOneShot(choice.clip, choice.volume);
}

void SoundSystem::PlayLoopFx(std::string_view name) {
  const SoundContainer* entry = GetRandomSound(name);
  if (entry == nullptr) return;
  const Choice choice = ChooseClip(*entry);
  PlayLoop(choice.clip, name, choice.volume);
}

void SoundSystem::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, std::string_view key,
                           float volume) {
  if (!isInit_ || !SoundPlayer::SoundEnabled() || clip == nullptr) return;
  // A loop whose object was destroyed elsewhere (a scene change) no longer blocks the name.
  if (auto running = fxLoop_.find(key); running != fxLoop_.end()) {
    if (running->second) return;
    fxLoop_.erase(running);
  }
  SoundFx* fx = MakeSoundObject();
  if (fx == nullptr) return;
  fx->PlayLoop(clip, volume);
  // The key is free here: a live loop has returned above and a dead one was erased.
  fxLoop_.emplace(std::string(key), fx);
}

void SoundSystem::StopLoop(std::string_view key) {
  auto running = fxLoop_.find(key);
  if (running == fxLoop_.end()) return;
  // The object may be gone already; the entry is erased either way, which frees the name for a new
  // loop.
  if (SoundFx* fx = running->second.get()) fx->StopLoop();
  fxLoop_.erase(running);
}

void SoundSystem::PlayNotRepeatSoundFx(std::string_view name) {
  const SoundContainer* entry = GetRandomSound(name);
  if (entry == nullptr) return;
  std::vector<std::shared_ptr<engine::AudioClip>> valid;
  for (const auto& clip : entry->clips) {
    if (clip != nullptr) valid.push_back(clip);
  }
  if (valid.empty()) return;
  // One usable clip cannot avoid repeating itself, so the plain path takes over. It draws entry
  // and clip anew and leaves the stored name alone.
  if (valid.size() < 2) {
    PlaySoundFx(name);
    return;
  }

  engine::PreferenceStore* store = engine::Preferences::Current();
  const std::string key = OldSoundKey(name);
  const std::string old =
      store != nullptr ? store->GetString(key, kNoOldSoundName) : std::string(kNoOldSoundName);
  std::vector<std::shared_ptr<engine::AudioClip>> fresh;
  // With clips a, b and c and "b" stored, the draw is between a and c. Without a store nothing is
  // ruled out, and repeats can happen.
  for (const auto& clip : valid) {
    if (ClipName(*clip) != old) fresh.push_back(clip);
  }
  const std::shared_ptr<engine::AudioClip>* chosen = RandomElement(fresh, choices_);
  // Happens when all usable clips carry the stored name, such as two files both called "pop":
  // nothing plays.
  if (chosen == nullptr) return;
  if (store != nullptr) {
    // Stored before playing, so the choice counts even if effects are off and PlayOneShot makes no
    // object.
    store->SetString(key, ClipName(**chosen));
  } else {
    engine::Log::Warning("SoundSystem: no preference store is in use, so '{}' is not stored", key);
  }
  PlayOneShot(*chosen, entry->volume);
}

void SoundSystem::ReformateNull() {
  std::erase_if(playingClips_, [](const auto& entry) { return !entry.second; });
}

void SoundSystem::PlayNotPlaying(std::string_view name) {
  if (!isInit_) return;
  // Must come before the lookup below: it leaves only live Refs, so `last->second` can be
  // dereferenced.
  ReformateNull();
  const SoundContainer* entry = GetRandomSound(name);
  if (entry == nullptr) return;
  const Choice choice = ChooseClip(*entry);
  auto last = playingClips_.find(name);
  if (last != playingClips_.end()) {
    const engine::AudioSource* source = last->second->audioSource.get();
    // The request is dropped only if the clip just drawn is the one still playing. With a playing
    // and b drawn, b starts alongside it and takes over the name's slot.
    if (source != nullptr && source->clip() == choice.clip && source->isPlaying()) return;
  }
  engine::Ref<SoundFx> played = PlayOneShot(choice.clip, choice.volume);
  if (last != playingClips_.end()) {
    // If nothing was played this stores a null Ref, which the next ReformateNull removes.
    last->second = played;
  } else {
    playingClips_.emplace(std::string(name), played);
  }
}

void SoundSystem::PlayEndAction(std::string_view name, std::function<void()> endAction) {
  const SoundContainer* entry = GetRandomSound(name);
  // A routine cannot run on an inactive object: the caller still gets its callback.
  if (entry == nullptr || !gameObject().activeInHierarchy()) {
    if (endAction) endAction();
    return;
  }
  const Choice choice = ChooseClip(*entry);
  StartRoutine(PlayThenCall(choice.clip, choice.volume, std::move(endAction)));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle across the wait.
engine::Routine SoundSystem::PlayThenCall(std::shared_ptr<engine::AudioClip> clip, float volume,
                                          std::function<void()> endAction) {
  const engine::Ref<SoundFx> fx = PlayOneShot(clip, volume);
  if (fx) {
    // The Ref is tested first since the object may be destroyed during the wait; that counts as
    // the end of the sound too.
    co_await engine::WaitUntil(
        [fx] { return !fx || !fx->audioSource || !fx->audioSource->isPlaying(); });
  }
  if (endAction) endAction();
}

}  // namespace flockguard

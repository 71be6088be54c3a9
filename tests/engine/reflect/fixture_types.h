/*
 * Declares the types that the reflection tests read from JSON, write back and call by name.
 * Spawner derives from Creature, so reading one takes in inherited fields, and its own fields lead
 * through numbers, enums, lists, maps, owned records, assets and links. Its methods leave traces
 * in plain members that the tests inspect. Link is a type from outside the engine, which the
 * FieldCodec specialisation at the end makes readable. Many tests rely on the default values here.
 */
#pragma once

// A small hierarchy that uses every kind of field the reflection module stores.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/enum_table.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace fixture {

// A reference to another object of the document, the way the object model's handles will be.
template <typename T>
struct Link {
  // Not owned, and null until the reference has been resolved.
  T* target = nullptr;
};

// The order sets the numbers that JSON may use in place of names: Laser 0, Saw 1, Crusher 2.
enum class Hazard { Laser, Saw, Crusher };
FG_ENUM(Hazard, Laser, Saw, Crusher)

struct Price {
  FG_RECORD(Price)
  std::string currency = "coins";
  int amount = 0;
};

class Reward : public engine::Reflected {
  FG_REFLECTED(Reward, engine::Reflected)

 public:
  // Being pure, it makes Reward abstract, so a reader can create only the derived types.
  virtual int Value() const = 0;
};

class CoinReward : public Reward {
  FG_REFLECTED(CoinReward, Reward)

 public:
  int Value() const override { return coins; }
  int coins = 0;
};

class ItemReward : public Reward {
  FG_REFLECTED(ItemReward, Reward)

 public:
  int Value() const override { return 1; }
  std::string item;
  Hazard hazard = Hazard::Laser;
};

class Sound : public engine::Asset {
  FG_REFLECTED(Sound, engine::Asset)
};

class Music : public engine::Asset {
  FG_REFLECTED(Music, engine::Asset)
};

class Creature : public engine::Reflected {
  FG_REFLECTED(Creature, engine::Reflected)

 public:
  int secret() const { return secret_; }
  void Heal() { health = 100.0f; }

  std::string name;
  float health = 100.0f;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};

 private:
  // Private and not zero, so a test can tell that it was reached and what it held before.
  int secret_ = 7;
};

class Spawner : public Creature {
  FG_REFLECTED(Spawner, Creature)

 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    // Lets a test tell a setter that was not called from one called with the old radius.
    ++radiusSets;
  }

  void Fire() { ++shots; }
  void SetSpeed(float value) { speed = value; }
  void Say(const std::string& text) { said = text; }
  void Enable(bool on) { enabled = on; }
  // Takes an int although the field is a uint8, so the signature reads SetBurst(int).
  void SetBurst(int value) { burst = static_cast<std::uint8_t>(value); }
  void Follow(Creature* creature) { followed = creature; }

  float timeToSpawn = 1.5f;
  std::uint8_t burst = 1;
  Hazard hazard = Hazard::Saw;
  engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Quaternion rotation = engine::kIdentityRotation;
  std::vector<Price> prices;
  // Holds any kind of reward; "$type" in the JSON picks the class to create.
  std::unique_ptr<Reward> reward;
  std::optional<int> limit;
  std::map<std::string, int> weights;
  bool enabled = true;
  Link<Spawner> leader;
  std::vector<Link<Creature>> followers;
  std::shared_ptr<Sound> sound;
  std::int64_t seed = 0;

  // Not fields: what the methods did.
  int shots = 0;
  float speed = 0.0f;
  std::string said;
  Creature* followed = nullptr;
  int radiusSets = 0;

 private:
  float radius_ = 2.0f;
};

}  // namespace fixture

// Has to be visible wherever a Link field is registered, hence its place in the header beside the
// types.
template <typename T>
struct engine::FieldCodec<fixture::Link<T>> {
  static std::string TypeName() { return "link to " + T::StaticType().name(); }

  // Sets nothing itself: the callback stores the target when the reference is resolved. It
  // captures `value` by reference, so the link must stay at the same address until then. The
  // static_cast checks nothing, so the target has to be a T, which is why T's type goes along with
  // the request.
  static bool Read(const Json& json, fixture::Link<T>& value, ReadContext& context) {
    return context.RequestReference(json, T::StaticType(), [&value](Reflected* target) {
      value.target = static_cast<T*>(target);
    });
  }

  static Json Write(const fixture::Link<T>& value, WriteContext& context) {
    return context.ReferenceTo(value.target);
  }
};

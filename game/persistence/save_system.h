#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/codecs.h"
#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/write_context.h"
#include "game/persistence/saving_type.h"

namespace flockguard {

// Every stored value of the game goes through here, to the backend of SaveConfig. 32-bit
// integers, floats and texts are stored as they are; anything else (records, lists) as the JSON
// text of its fields in declaration order.
class SaveSystem {
 public:
  template <typename T>
  static void Save(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      Backend().SaveInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Backend().SaveFloat(key, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      Backend().SaveText(key, std::string_view(value));
    } else {
      engine::WriteContext context;
      Backend().SaveText(key, engine::FieldCodec<T>::Write(value, context).dump());
    }
  }

  // The stored value, or `defaultValue` when there is none. A stored record that does not read
  // as T is reported with its key and gives the default; the stored text stays as it was.
  template <typename T>
  static T Load(std::string_view key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, int>) {
      return Backend().LoadInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      return Backend().LoadFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Backend().LoadText(key, defaultValue);
    } else {
      const std::string text = Backend().LoadText(key, {});
      if (text.empty()) return defaultValue;
      T value{};
      return ReadStored(key, text, value) ? value : defaultValue;
    }
  }

  static bool HasKey(std::string_view key) { return Backend().HasKey(key); }
  static void DeleteKey(std::string_view key) { Backend().DeleteKey(key); }
  static void DeleteAll() { Backend().DeleteAll(); }
  static std::vector<std::string> GetAllKeys() { return Backend().GetAllKeys(); }
  static std::string LoadRaw(std::string_view key) { return Backend().LoadRaw(key); }
  static void SaveRaw(std::string_view key, std::string_view value) {
    Backend().SaveRaw(key, value);
  }

  // While one lives, what is saved waits and then reaches the store in one write when the
  // outermost ends, so that a crash keeps all of it or none (a win's reward and the win counted
  // with it).
  class Transaction {
   public:
    Transaction() : backend_(Backend()) { backend_.BeginTransaction(); }
    ~Transaction() { backend_.EndTransaction(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    ISavingType& backend_;
  };

  // Reads `text`, stored under `key`, into `value`. False when it is not a T, reported with the
  // key; `value` may then be half read. For callers that must tell an unreadable record from a
  // missing one.
  template <typename T>
  static bool ReadStored(std::string_view key, const std::string& text, T& value) {
    const engine::JsonParseResult parsed = engine::ParseJson(text, key);
    if (!parsed) return Refuse(key, parsed.error);
    // Members the record no longer has are skipped; missing ones keep a new record's values.
    engine::ReadContext context(std::string("saved value '") + std::string(key) + "'");
    context.IgnoreUnknownMembers();
    engine::FieldCodec<T>::Read(*parsed.value, value, context);
    if (context.HasErrors()) return Refuse(key, context.errors().front());
    return true;
  }

 private:
  static ISavingType& Backend();
  static bool Refuse(std::string_view key, const std::string& why);
};

}  // namespace flockguard

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/field_codec.h"
#include "engine/reflect/scalar_codecs.h"

namespace engine {

// A JSON array. A list is replaced as a whole; an element with a wrong value is reported and keeps
// its default. Elements are read in place in the new list, whose buffer the field then takes
// over, so references requested by elements stay valid.
template <typename T, typename Allocator>
struct FieldCodec<std::vector<T, Allocator>> {
  static std::string TypeName() { return "vector<" + FieldCodec<T>::TypeName() + ">"; }

  static bool Read(const Json& json, std::vector<T, Allocator>& value, ReadContext& context) {
    if (!json.is_array()) {
      context.Error("expected an array of {}, found {}", FieldCodec<T>::TypeName(),
                    DescribeJson(json));
      return false;
    }
    std::vector<T, Allocator> items(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      ReadScope scope(context, i);
      if constexpr (std::is_same_v<T, bool>) {
        bool item = false;
        if (FieldCodec<bool>::Read(json[i], item, context)) items[i] = item;
      } else {
        FieldCodec<T>::Read(json[i], items[i], context);
      }
    }
    value = std::move(items);
    return true;
  }

  static Json Write(const std::vector<T, Allocator>& value, WriteContext& context) {
    Json array = Json::array();
    for (std::size_t i = 0; i < value.size(); ++i) {
      WriteScope scope(context, i);
      if constexpr (std::is_same_v<T, bool>) {
        array.push_back(static_cast<bool>(value[i]));
      } else {
        array.push_back(FieldCodec<T>::Write(value[i], context));
      }
    }
    return array;
  }
};

// null for none, otherwise the value itself.
template <typename T>
struct FieldCodec<std::optional<T>> {
  static std::string TypeName() { return "optional<" + FieldCodec<T>::TypeName() + ">"; }

  static bool Read(const Json& json, std::optional<T>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    const bool wasEmpty = !value.has_value();
    if (wasEmpty) value.emplace();
    if (FieldCodec<T>::Read(json, *value, context)) return true;
    if (wasEmpty) value.reset();
    return false;
  }

  static Json Write(const std::optional<T>& value, WriteContext& context) {
    if (!value) return nullptr;
    return FieldCodec<T>::Write(*value, context);
  }
};

// A JSON object, in key order. Replaced as a whole like a list.
template <typename T, typename Compare, typename Allocator>
struct FieldCodec<std::map<std::string, T, Compare, Allocator>> {
  using Map = std::map<std::string, T, Compare, Allocator>;

  static std::string TypeName() { return "map<string, " + FieldCodec<T>::TypeName() + ">"; }

  static bool Read(const Json& json, Map& value, ReadContext& context) {
    if (!json.is_object()) {
      context.Error("expected an object of {}, found {}", FieldCodec<T>::TypeName(),
                    DescribeJson(json));
      return false;
    }
    Map items;
    for (const auto& [key, item] : json.items()) {
      ReadScope scope(context, key);
      FieldCodec<T>::Read(item, items[key], context);
    }
    value = std::move(items);
    return true;
  }

  static Json Write(const Map& value, WriteContext& context) {
    Json object = Json::object();
    for (const auto& [key, item] : value) {
      WriteScope scope(context, key);
      object[key] = FieldCodec<T>::Write(item, context);
    }
    return object;
  }
};

}  // namespace engine

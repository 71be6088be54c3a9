#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// Where saved values go. SaveSystem turns every value into one of the three native kinds
// (records become JSON text) and hands it to the backend chosen in SaveConfig.
class ISavingType : public engine::Reflected {
  FG_REFLECTED(ISavingType, engine::Reflected)

 public:
  // Each Save registers the key.
  virtual void SaveInt(std::string_view key, int value) = 0;
  virtual void SaveFloat(std::string_view key, float value) = 0;
  virtual void SaveText(std::string_view key, std::string_view value) = 0;
  // A missing key, or one holding another kind, gives the default.
  virtual int LoadInt(std::string_view key, int defaultValue) = 0;
  virtual float LoadFloat(std::string_view key, float defaultValue) = 0;
  virtual std::string LoadText(std::string_view key, std::string_view defaultValue) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::string LoadRaw(std::string_view key) = 0;
  virtual void SaveRaw(std::string_view key, std::string_view value) = 0;
  virtual std::vector<std::string> GetAllKeys() = 0;
  // The saves made from Begin to its End reach the backend's file together, so that a crash
  // keeps all of them or none; pairs nest, and only the outermost End writes.
  virtual void BeginTransaction() = 0;
  virtual void EndTransaction() = 0;
};

}  // namespace flockguard

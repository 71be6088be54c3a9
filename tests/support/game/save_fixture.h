/*
 * Gives each test a temporary directory of its own, with a content folder read through an asset
 * database and a preference store installed as the global preferences. The save configuration is
 * written before the database and the store are opened. Teardown runs the other way: the global
 * pointer is cleared, the store and the database are closed, and the directory is deleted last.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/log/log.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "game/framework/object_config.h"
#include "tests/support/engine/log_capture.h"

namespace flockguard::test {

// A content folder and a preference store of their own for each test.
class SaveTest : public ::testing::Test {
 protected:
  SaveTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fg-save-XXXXXX").string();
    // mkdtemp() creates the directory and overwrites the six X characters in place, so it needs a
    // writable buffer.
    folder_ = mkdtemp(pattern.data());
    Write("Resources/Configs/SaveConfig.json",
          R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
    assets_ = std::make_unique<engine::AssetDatabase>(folder_ / "content");
    ReopenStore();
    ObjectConfig<>::ClearCache();
  }

  ~SaveTest() override {
    engine::Preferences::Use(nullptr);
    ObjectConfig<>::ClearCache();
    store.reset();
    assets_.reset();
    std::filesystem::remove_all(folder_);
  }

  void Write(const std::string& contentPath, const std::string& text) {
    const auto file = folder_ / "content" / contentPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void Remove(const std::string& contentPath) {
    std::filesystem::remove(folder_ / "content" / contentPath);
  }

  // Closes and opens the store again, as a restart of the game would.
  void ReopenStore() {
    engine::Preferences::Use(nullptr);
    // The old store is closed before the same file is opened again; a plain assignment would open
    // the second store while the first was still alive.
    store.reset();
    store = engine::PreferenceStore::Open(folder_ / "prefs.sqlite3");
    // On failure this returns at once, so a null store is not installed.
    ASSERT_TRUE(store);
    engine::Preferences::Use(store.get());
  }

  std::unique_ptr<engine::PreferenceStore> store;
  engine::LogCapture log;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::AssetDatabase> assets_;
};

}  // namespace flockguard::test

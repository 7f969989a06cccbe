/*
 * Passes progress reads and writes straight through to PlayerPrefs under the same keys, holding no
 * state of its own. Code that works with a ProgressStore can therefore use saved preferences or
 * the in-memory map without changing.
 */
#pragma once
#include "game/ProgressStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {

// Puzzle progress kept in the preference store.
class PrefsProgressStore : public ProgressStore {
 public:
  int GetInt(std::string_view key, int defaultValue) const override {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override { engine::PlayerPrefs::SetInt(key, value); }
  bool HasKey(std::string_view key) const override { return engine::PlayerPrefs::HasKey(key); }
  std::string GetString(std::string_view key) const override { return engine::PlayerPrefs::GetString(key, ""); }
  void SetString(std::string_view key, std::string_view value) override {
    engine::PlayerPrefs::SetString(key, value);
  }
};

}  // namespace game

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
};

}  // namespace game

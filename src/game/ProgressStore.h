#pragma once
#include <map>
#include <string>
#include <string_view>

namespace game {

// Where the puzzle keeps its progress ("cubeLevel", "playerLevel", "levelSlider",
// "maxScore", "currScore"); the game wires the preference store in, tests a map.
class ProgressStore {
 public:
  virtual ~ProgressStore() = default;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
};

// An in-memory store, the default until a preference store is connected.
class MemoryProgressStore : public ProgressStore {
 public:
  int GetInt(std::string_view key, int defaultValue) const override {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void SetInt(std::string_view key, int value) override {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
  }
  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace game

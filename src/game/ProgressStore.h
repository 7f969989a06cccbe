#pragma once
#include <map>
#include <string>
#include <string_view>

namespace game {

// Where the puzzle keeps its progress ("cubeLevel", "playerLevel", "levelSlider",
// "maxScore", "currScore", and the text "newUserCreateTime"); the game wires the
// preference store in, tests a map.
class ProgressStore {
 public:
  virtual ~ProgressStore() = default;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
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
  bool HasKey(std::string_view key) const override {
    return values_.find(key) != values_.end() || texts_.find(key) != texts_.end();
  }
  std::string GetString(std::string_view key) const override {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::string() : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    auto it = texts_.find(key);
    if (it == texts_.end()) texts_.emplace(std::string(key), std::string(value));
    else it->second = std::string(value);
  }

 private:
  std::map<std::string, int, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace game

/*
 * Abstract key-value store with typed reads and writes for integers, floats and text;
 * QuviDataTracker reads the player id and user type from it.
 */
#pragma once
#include <string>

namespace analytics {

// The key-value store that survives restarts (the engine's preference store).
class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // Default arguments follow the type a call is made through, so overrides need the same ones.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace analytics

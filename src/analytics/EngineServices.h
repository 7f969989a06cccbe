#pragma once
#include "analytics/IAnalyticsClock.h"
#include "analytics/IHttpPoster.h"
#include "analytics/IPreferenceStore.h"

namespace analytics {

// The engine's preference store.
class EnginePreferenceStore : public IPreferenceStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetString(const std::string& key, const std::string& value) override;
};

// The engine's HTTP client: a POST with no header of its own, answered on
// the main thread.
class EngineHttpPoster : public IHttpPoster {
 public:
  void Post(const std::string& url, const std::string& body, int timeoutSeconds,
            std::function<void(const HttpPostResult&)> done) override;
};

// The engine's wall clock and game time.
class EngineAnalyticsClock : public IAnalyticsClock {
 public:
  int64_t CurrentTimeMillis() const override;
  double EngineTime() const override;
};

}  // namespace analytics

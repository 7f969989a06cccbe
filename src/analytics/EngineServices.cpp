#include "analytics/EngineServices.h"

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"

namespace analytics {

using engine::PlayerPrefs;

bool EnginePreferenceStore::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }
int EnginePreferenceStore::GetInt(const std::string& key, int d) const { return PlayerPrefs::GetInt(key, d); }
void EnginePreferenceStore::SetInt(const std::string& key, int v) { PlayerPrefs::SetInt(key, v); }
float EnginePreferenceStore::GetFloat(const std::string& key, float d) const {
  return PlayerPrefs::GetFloat(key, d);
}
void EnginePreferenceStore::SetFloat(const std::string& key, float v) { PlayerPrefs::SetFloat(key, v); }
std::string EnginePreferenceStore::GetString(const std::string& key, const std::string& d) const {
  return PlayerPrefs::GetString(key, d);
}
void EnginePreferenceStore::SetString(const std::string& key, const std::string& v) {
  PlayerPrefs::SetString(key, v);
}

void EngineHttpPoster::Post(const std::string& url, const std::string& body, int timeoutSeconds,
                            std::function<void(const HttpPostResult&)> done) {
  engine::HttpClient::Instance().Post(
      url, body, {}, timeoutSeconds, [done = std::move(done)](const engine::HttpResponse& reply) {
        HttpPostResult result;
        result.networkError = reply.networkError;
        result.status = static_cast<int>(reply.status);
        result.body = reply.body;
        if (!reply.succeeded()) result.error = reply.Describe();
        done(result);
      });
}

int64_t EngineAnalyticsClock::CurrentTimeMillis() const { return engine::Clock::Current().NowMs(); }
double EngineAnalyticsClock::EngineTime() const { return engine::Time::time(); }

}  // namespace analytics

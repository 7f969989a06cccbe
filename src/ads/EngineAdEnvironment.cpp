/*
 * Carries the ad layer's needs over to the engine, the app configuration and analytics, so that ad
 * code depends on one interface. Most methods forward directly and hold no state of their own,
 * which means each call reads the current preference, setting, clock or screen size. The two with
 * logic are TrackBatchEvent, which copes with a tracker that has not started, and
 * RewardVideoClosed, which converts the revenue record.
 */
#include "ads/EngineAdEnvironment.h"

#include "analytics/AnalyticsRuntime.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/thread/MainThreadDispatcher.h"
#include "framework/utils/GameUtils.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ads {

// Keys go unchanged into the app-wide preferences, with no prefix added, so an ad key must not
// clash with one used elsewhere in the app.
int EngineAdEnvironment::GetInt(const std::string& key, int defaultValue) {
  return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void EngineAdEnvironment::SetInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

std::string EngineAdEnvironment::GetString(const std::string& key, const std::string& defaultValue) {
  return engine::PlayerPrefs::GetString(key, defaultValue);
}

void EngineAdEnvironment::SetString(const std::string& key, const std::string& value) {
  engine::PlayerPrefs::SetString(key, value);
}

void EngineAdEnvironment::TrackEvent(const std::string& name, const EventParams* params,
                                     const EventParams* adInfo) {
  analytics::DataTrackingManager::Instance().trackEvent(name, params, adInfo);
}

void EngineAdEnvironment::TrackBatchEvent(const std::string& name) {
  analytics::AnalyticsRuntime* runtime = analytics::AnalyticsRuntime::Current();
  // An event sent before the analytics runtime exists is logged and lost; it is not queued for
  // later.
  if (!runtime) {
    engine::Debug::Log("batch tracker not started; dropped event " + name);
    return;
  }
  // The user label is read for each event, so a changed label applies from the next event on.
  runtime->batchTracker().trackEvent(name, engine::PlayerPrefs::GetString("userLabel"), nullptr, nullptr);
}

void EngineAdEnvironment::RewardVideoClosed(const AdInfo* info) {
  // A close without a record is still passed on, as null, so the handler hears of every close and
  // must accept a missing revenue.
  if (!info) {
    analytics::RewardAdCloseHandler::Instance().CloseHandler(nullptr);
    return;
  }
  // The record is a local variable, so the pointer is valid only during the CloseHandler call and
  // must not be kept.
  analytics::RewardVideoRevenue revenue{info->ecpm, info->price};
  analytics::RewardAdCloseHandler::Instance().CloseHandler(&revenue);
}

AdConstant::AdLoadType EngineAdEnvironment::AdLoadType() {
  // The cast does no range check, so the configured number has to match an enumerator of
  // AdLoadType.
  return static_cast<AdConstant::AdLoadType>(framework::AppConfig::Instance().adLoadTypeEnum);
}

bool EngineAdEnvironment::IsPercentADChose() { return framework::AppConfig::Instance().isPercentADChose; }

std::optional<AdConfig> EngineAdEnvironment::LocalAdConfig() { return framework::GameConfigHelper::GetLocalAdConfig(); }

int EngineAdEnvironment::WeightRandom(const std::vector<int>& weights) {
  return framework::GameUtils::WeightRandom(weights);
}

int64_t EngineAdEnvironment::NowMillis() { return engine::Clock::Current().NowMs(); }

std::string EngineAdEnvironment::Setting(const std::string& key) { return engine::Settings::Get(key); }

int EngineAdEnvironment::ScreenWidth() { return engine::Screen::width(); }

int EngineAdEnvironment::ScreenHeight() { return engine::Screen::height(); }

// The action is moved into the dispatcher, so whatever it captures must stay valid until it has
// run there.
void EngineAdEnvironment::PostToMainThread(std::function<void()> action) {
  framework::MainThreadDispatcher::Enqueue(std::move(action));
}

}  // namespace ads

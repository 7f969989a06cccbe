/*
 * Keeps the attribution network in the preference store and answers from it whether the install is
 * organic. A question asked before a network is stored waits as a callback, which
 * SetAdjustAttributionNetWork runs once a non-empty name arrives.
 */
#include "analytics/AdjustDataTracker.h"

#include <algorithm>
#include <cctype>

#include "analytics/DataTrackingManager.h"
#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/IPreferenceStore.h"
#include "platform/core/Log.h"

namespace analytics {

void AdjustDataTracker::DoSomething(DataTrackingManager* hub) {
  init("");
  if (hub) hub->RegisterTracker(this);
}

void AdjustDataTracker::init(const std::string&) {
  // Without a clock the start time is 0.
  initTime_ = context_.clock ? context_.clock->CurrentTimeMillis() : 0;
}

void AdjustDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                   const EventParams*, const EventParams*) {
  try {
    // The token is looked up and dropped. An exception from the lookup is logged below and does
    // not reach the caller.
    if (context_.appConfig) (void)context_.appConfig->GetAdjustTrackEvent(eventName);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Adjust track Error:") + e.what());
  }
}

std::string AdjustDataTracker::AdjustAttributionNetWork() const {
  return context_.prefs ? context_.prefs->GetString(kAttributionKey, "") : "";
}

void AdjustDataTracker::SetAdjustAttributionNetWork(const std::string& network) {
  if (context_.prefs) context_.prefs->SetString(kAttributionKey, network);
  if (!network.empty() && checkCallBackAction_) {
    // The member is cleared before the call, so the callback runs once and may itself call
    // GetInstallStatus or store a network again.
    auto callback = std::move(checkCallBackAction_);
    checkCallBackAction_ = nullptr;
    callback(isOrganic());
  }
}

bool AdjustDataTracker::isOrganic() const {
  std::string network = AdjustAttributionNetWork();
  // Case is ignored, so "Organic" matches; an unknown, empty network counts as not organic. The
  // unsigned char matters because tolower is undefined for negative values.
  std::transform(network.begin(), network.end(), network.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return network == "organic";
}

void AdjustDataTracker::GetInstallStatus(std::function<void(bool)> callback) {
  if (!callback) return;
  // One callback can wait at a time; a later one takes its place.
  if (!AdjustAttributionNetWork().empty())
    callback(isOrganic());
  else
    checkCallBackAction_ = std::move(callback);
}

}  // namespace analytics

#pragma once
#include <functional>
#include <string>

#include "analytics/VendorServices.h"

namespace analytics {

class IPreferenceStore;
class IRemoteConfigSource;
class IAnalyticsAppConfig;
class IHttpPoster;
class ILineFileStore;
class IDevicePlugin;
class IAnalyticsClock;
class IExpressionEvaluator;

// The outside services analytics uses, handed in once at start-up (or by a
// test). Every entry may be null: the code that needs a missing service
// skips its work with a log line instead of failing.
struct AnalyticsContext {
  IPreferenceStore* prefs = nullptr;
  IRemoteConfigSource* remoteConfig = nullptr;
  const IAnalyticsAppConfig* appConfig = nullptr;
  IHttpPoster* http = nullptr;
  ILineFileStore* lineFiles = nullptr;
  IDevicePlugin* device = nullptr;
  const IAnalyticsClock* clock = nullptr;
  IExpressionEvaluator* evaluator = nullptr;
  VendorServices vendors;
  // Uniform number in [0, 1) for the sampling decision.
  std::function<double()> random01;
  // Folder for the line files, ending with "/".
  std::string stateDir;
  // Identifiers (device ids, player id) appear in log lines only when set.
  bool debugLogging = false;
  // Base address of the collector, ending with "/".
  std::string collectorUrl;
};

}  // namespace analytics

#pragma once
#include <memory>

#include "analytics/AdjustDataTracker.h"
#include "analytics/AnalyticsContext.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/EngineServices.h"
#include "analytics/FrameworkServices.h"
#include "analytics/LuaExpressionEvaluator.h"
#include "analytics/QuviDataTracker.h"
#include "analytics/RewardAdCloseHandler.h"
#include "analytics/ThinkingDataTracker.h"
#include "analytics/VendorAnalyticsLog.h"

namespace analytics {

// The app's analytics: the real services, the hub, the trackers and the
// rewarded-video handler, started by the app's boot in two steps.
class AnalyticsRuntime {
 public:
  AnalyticsRuntime();
  ~AnalyticsRuntime();
  AnalyticsRuntime(const AnalyticsRuntime&) = delete;
  AnalyticsRuntime& operator=(const AnalyticsRuntime&) = delete;

  // Before the first scene: the hub, its persistent object, vendor start-up.
  void StartHub();
  // After the first scene: the trackers and the rewarded-video handler.
  void StartTrackers();

  AnalyticsContext& context() { return context_; }
  DataTrackingManager& hub() { return hub_; }
  QuviDataTracker& batchTracker() { return batch_; }

  // The running app's analytics, once booted; null before.
  static AnalyticsRuntime* Current();

 private:
  // The configuration deliveries that the rewarded-video handler follows.
  void OnConfigLoaded(const framework::IGameConfig& config);
  void OnRemoteConfigLoaded(const framework::IGameConfig& config);

  EnginePreferenceStore prefs_;
  EngineHttpPoster http_;
  EngineAnalyticsClock clock_;
  FrameworkDevicePlugin device_;
  FrameworkAppConfig appConfig_;
  FrameworkRemoteConfig remote_;
  FrameworkLineFileStore lineFiles_;
  LuaExpressionEvaluator evaluator_;
  std::unique_ptr<VendorAnalyticsLog> vendors_;
  AnalyticsContext context_;
  DataTrackingManager hub_{context_};
  QuviDataTracker batch_{context_};
  AdjustDataTracker adjust_{context_};
  ThinkingDataTracker thinkingData_{context_};
  RewardAdCloseHandler rewardHandler_{context_, &hub_};
};

}  // namespace analytics

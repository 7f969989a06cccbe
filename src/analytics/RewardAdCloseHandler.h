#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/EvalUtils.h"

namespace analytics {

class DataTrackingManager;
class IRemoteTrackingConfig;

// The revenue record of a rewarded video that closed normally, as the ad
// gateway hands it over.
struct RewardVideoRevenue {
  double ecpm = 0;
  double price = 0;
};

// Lifetime counters of rewarded videos, the one-time register milestone and
// the remote rules over the counters. Active only with a TrackingIO key.
class RewardAdCloseHandler {
 public:
  static constexpr const char* RVEventKey = "RVEven";
  static constexpr const char* trackIoKey = "trackIo";
  static constexpr const char* shuShuKey = "shushu";

  RewardAdCloseHandler(AnalyticsContext& context, DataTrackingManager* hub);
  ~RewardAdCloseHandler();

  // The app's handler; until one is installed a handler with no services stands in.
  static RewardAdCloseHandler& Instance();
  static void Install(RewardAdCloseHandler* handler);

  // Start-up right after the first scene: decides whether the handler runs.
  void DoSomething();
  // Configuration delivered (first copy, then the remote copy). The
  // configuration must stay alive for the run.
  void Init(const IRemoteTrackingConfig* config);
  void RemoteInit(const IRemoteTrackingConfig* config);
  // A rewarded video closed; adInfo is null when it closed without a revenue record.
  void CloseHandler(const RewardVideoRevenue* adInfo);

  // Kept for callers of the TrackingIO integration; they do nothing here.
  void trackingIOInit() {}
  void TrackRVEvent(const std::string&) {}

  bool isInit() const { return isInit_; }
  void setTrackingIOIsInit(bool value) { trackingIOIsInit_ = value; }
  const IRemoteTrackingConfig* GameConfig();

  int OpenRewardAdTimes() const;
  float Contribution() const;
  int AdConditionTimes() const;
  // Seconds since 1970 UTC of the first run with the handler active.
  int32_t RegisterTime() const;
  // The last answer of the readiness judgement (nothing acts on it).
  bool lastReadiness() const { return lastReadiness_; }

 private:
  void Configure(const IRemoteTrackingConfig* config, const char* what);
  void RecordFirstTime();
  double MinutesSinceFirstRun() const;
  void Readiness(const RewardVideoRevenue* adInfo);
  void RulePass();
  // False when a rule fired without an event name, which ends the pass.
  bool RunFamily(const std::vector<std::string>& rules, const std::vector<std::string>& events,
                 const char* keyPart);
  void ShowTips(const std::string& text);
  int PrefInt(const std::string& key) const;
  bool Eval(const std::string& rule, const EvalUtils::Values& values) const {
    return EvalUtils(context_.evaluator, hub_).EvalExpression2(rule, values);
  }

  AnalyticsContext& context_;
  DataTrackingManager* hub_;
  bool isInit_ = false;
  bool trackingIOIsInit_ = false;
  const IRemoteTrackingConfig* gameConfig_ = nullptr;
  bool lastReadiness_ = false;
};

}  // namespace analytics

/*
 * Keeps lifetime totals of rewarded videos in the preference store and judges the remote rules
 * against them. DoSomething must run first, since it decides whether the handler is active; Init
 * or RemoteInit then hands over the configuration, and CloseHandler counts nothing until both
 * steps are done. A close with a revenue record adds to the totals, and a close may also set off
 * the one-time register call on the hub and end in RulePass. What has fired is stored as a
 * preference of 1, so it stays fired across restarts.
 */
#include "analytics/RewardAdCloseHandler.h"

#include <cmath>
#include <ctime>

#include "analytics/DataTrackingManager.h"
#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/IPreferenceStore.h"
#include "analytics/IRemoteTrackingConfig.h"
#include "platform/core/Log.h"

namespace analytics {

using engine::Debug::Log;
using engine::Debug::LogError;

namespace {

// Names of stored values. Renaming one makes existing installs read 0 for it, which, for example,
// restarts a total or lets the register step run again.
constexpr const char* kOpenRewardAdTimes = "OpenRewardAdTimes";
constexpr const char* kContribution = "contribution";
constexpr const char* kAdConditionTimes = "AdConditionTimes";
constexpr const char* kTrackingRegister = "TrackingRegister";
constexpr const char* kFirstTime = "TrackIOFirstTime";
constexpr const char* kTrackIOInit = "TrackIOInit";

RewardAdCloseHandler* installedHandler = nullptr;

// For log lines only: %g keeps six significant digits, so 1234567 becomes 1.23457e+06.
std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

RewardAdCloseHandler::RewardAdCloseHandler(AnalyticsContext& context, DataTrackingManager* hub)
    : context_(context), hub_(hub) {}

RewardAdCloseHandler::~RewardAdCloseHandler() {
  // Clears the pointer only when it is this handler's own, so destroying an older handler leaves a
  // newer installed one in place.
  if (installedHandler == this) installedHandler = nullptr;
}

RewardAdCloseHandler& RewardAdCloseHandler::Instance() {
  if (installedHandler) return *installedHandler;
  static AnalyticsContext emptyContext;
  static RewardAdCloseHandler standIn(emptyContext, nullptr);
  return standIn;
}

void RewardAdCloseHandler::Install(RewardAdCloseHandler* handler) { installedHandler = handler; }

int RewardAdCloseHandler::PrefInt(const std::string& key) const {
  return context_.prefs ? context_.prefs->GetInt(key, 0) : 0;
}

int RewardAdCloseHandler::OpenRewardAdTimes() const { return PrefInt(kOpenRewardAdTimes); }
float RewardAdCloseHandler::Contribution() const {
  return context_.prefs ? context_.prefs->GetFloat(kContribution, 0) : 0;
}
int RewardAdCloseHandler::AdConditionTimes() const { return PrefInt(kAdConditionTimes); }
int32_t RewardAdCloseHandler::RegisterTime() const { return PrefInt(kFirstTime); }

void RewardAdCloseHandler::ShowTips(const std::string& text) {
  if (context_.device) context_.device->ShowTips(text);
  Log(text);
}

void RewardAdCloseHandler::DoSomething() {
  isInit_ = context_.appConfig && !context_.appConfig->trackingIOKey().empty();
  if (!isInit_) return;
  RecordFirstTime();
}

// Writes the first-run time once. Later calls find the key and leave it alone, so both DoSomething
// and Configure may call this.
void RewardAdCloseHandler::RecordFirstTime() {
  IPreferenceStore* prefs = context_.prefs;
  if (!prefs || prefs->HasKey(kFirstTime)) return;
  int64_t millis = context_.clock ? context_.clock->CurrentTimeMillis() : 0;
  std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  prefs->SetInt(kFirstTime, static_cast<int32_t>(seconds));
  std::tm tm{};
  localtime_r(&seconds, &tm);
  char date[32];
  std::strftime(date, sizeof date, "%Y/%m/%d %H:%M:%S", &tm);
  Log(std::string("添加注冊時間") + date);
}

double RewardAdCloseHandler::MinutesSinceFirstRun() const {
  int64_t nowMillis = context_.clock ? context_.clock->CurrentTimeMillis() : 0;
  // A first run stored as 1000 s and a clock at 1090000 ms give (1090 - 1000) / 60 = 1.5 minutes.
  // With no stored time the count starts at 1970.
  return (static_cast<double>(nowMillis) / 1000.0 - RegisterTime()) / 60.0;
}

void RewardAdCloseHandler::Init(const IRemoteTrackingConfig* config) {
  Configure(config, "RewardAdCloseHandler Init");
}

void RewardAdCloseHandler::RemoteInit(const IRemoteTrackingConfig* config) {
  Configure(config, "RewardAdCloseHandler RemoteInit");
}

void RewardAdCloseHandler::Configure(const IRemoteTrackingConfig* config, const char* what) {
  // A configuration that arrives before DoSomething has made the handler active is dropped, not
  // kept for later.
  if (!isInit_ || !config) return;
  try {
    if (config->shouldOpenNativeTips()) ShowTips("提示开启");
    RecordFirstTime();
    // Set before Readiness, which reads its rule and threshold from this pointer. The object is
    // not copied.
    gameConfig_ = config;
    Readiness(nullptr);
  } catch (const std::exception& e) {
    LogError(std::string(what) + " " + e.what());
  }
}

const IRemoteTrackingConfig* RewardAdCloseHandler::GameConfig() {
  if (!gameConfig_) ShowTips("GameConfig Error Null");
  return gameConfig_;
}

// A null adInfo leaves the totals as they are, but the register milestone and the rules are still
// checked.
void RewardAdCloseHandler::CloseHandler(const RewardVideoRevenue* adInfo) {
  if (!isInit_) return;
  const IRemoteTrackingConfig* config = GameConfig();
  if (!config || !context_.appConfig || context_.appConfig->trackingIOKey().empty()) return;
  IPreferenceStore* prefs = context_.prefs;
  if (!prefs) return;
  try {
    if (adInfo) {
      prefs->SetFloat(kContribution, Contribution() + static_cast<float>(adInfo->price));
      prefs->SetInt(kOpenRewardAdTimes, OpenRewardAdTimes() + 1);
      // The threshold itself counts: with RV10Ecpm at 50, a video of ecpm 50 raises the counter
      // and one of 49.9 does not.
      if (adInfo->ecpm >= config->getTrackIoConfig().RV10Ecpm)
        prefs->SetInt(kAdConditionTimes, AdConditionTimes() + 1);
      // Called after the totals are stored, so the judgement includes this video.
      Readiness(adInfo);
      Log("CheckReYunRewardTenTrack RewardShowCount" + std::to_string(OpenRewardAdTimes()) +
          "====Contribution====" + Number(Contribution()) + "========AdConditionTimes==========" +
          std::to_string(AdConditionTimes()));
    }
    if (OpenRewardAdTimes() >= config->getOpenRedTimes() && PrefInt(kTrackingRegister) != 1) {
      // Stored before the hub is called, so a call that throws is not repeated at the next close.
      prefs->SetInt(kTrackingRegister, 1);
      if (context_.appConfig->debug()) ShowTips("===TrackingRegister====");
      if (hub_) hub_->trackingRegister();
    }
  } catch (const std::exception& e) {
    LogError(std::string("RewardAdCloseHandler CloseHandler ") + e.what());
  }
  if (PrefInt(kTrackIOInit) != 1) return;
  // A separate try block, so a failure while counting does not keep the rules from running.
  try {
    RulePass();
  } catch (const std::exception& e) {
    LogError(std::string("RewardAdCloseHandler rules ") + e.what());
  }
}

void RewardAdCloseHandler::Readiness(const RewardVideoRevenue* adInfo) {
  if (trackingIOIsInit_) {
    Log("===TrackIOInitEd===");
    return;
  }
  if (!context_.appConfig || !context_.appConfig->trackingIOManualInit()) return;
  if (PrefInt(kTrackIOInit) == 1 || !gameConfig_) return;
  const std::string rule = gameConfig_->getTrackIoConfig().getTrackIOInitEval();
  // With no rule text the plain video count decides; otherwise the expression does, and it needs a
  // revenue record.
  if (rule.empty()) {
    lastReadiness_ = OpenRewardAdTimes() >= gameConfig_->getTrackIOInit();
  } else if (adInfo) {
    // Whole hours, rounded down: 150 minutes are 2.5 hours and reach the rule as 2.
    double hours = std::floor(MinutesSinceFirstRun() / 60.0);
    lastReadiness_ = Eval(
        rule, {{"ecpm", adInfo->ecpm}, {"hour", hours}, {"contribution", Contribution()}});
  } else {
    lastReadiness_ = false;
  }
}

bool RewardAdCloseHandler::RunFamily(const std::vector<std::string>& rules,
                                     const std::vector<std::string>& events, const char* keyPart) {
  for (size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].empty()) continue;
    EvalUtils::Values values = {{"times", static_cast<double>(OpenRewardAdTimes())},
                                {"contribution", Contribution()},
                                {"conditionTimes", static_cast<double>(AdConditionTimes())},
                                {"timesLimit", MinutesSinceFirstRun()}};
    if (!Eval(rules[i], values)) continue;
    std::string key = std::string(RVEventKey) + keyPart + std::to_string(i + 1);
    if (PrefInt(key) == 1) continue;
    // Nothing is stored for this rule, so it is met again at the next pass while it still holds.
    // Events sent earlier in the loop stay sent.
    if (i >= events.size()) {
      LogError("RewardAdCloseHandler: rule " + std::to_string(i + 1) + " of " + keyPart +
               " has no event name");
      return false;
    }
    context_.prefs->SetInt(key, 1);
    if (hub_) hub_->trackEvent(events[i]);
  }
  return true;
}

// Needs gameConfig_ and the preference store to be present, which CloseHandler checks first. The
// order matters: a missing event name in one family also skips all that follows it.
void RewardAdCloseHandler::RulePass() {
  double minutes = MinutesSinceFirstRun();
  Log("RewardAdCloseHandler times:" + std::to_string(OpenRewardAdTimes()) + " contribution:" +
      Number(Contribution()) + " conditionTimes:" + std::to_string(AdConditionTimes()) +
      "====TotalMinutes===" + Number(minutes));
  TrackIoConfig rules = gameConfig_->getTrackIoConfig();
  if (!RunFamily(rules.TrackIOEval, rules.TrackIOEvents, trackIoKey)) return;
  if (!RunFamily(rules.ShuShuEval, rules.ShuShuEvents, shuShuKey)) return;
  if (rules.RV10Eval.empty()) return;
  // The RV10 rules are judged only in the first 1440 minutes after the first run; later closes
  // just log the number of whole days, for example 3000 minutes as 2.
  if (minutes < 24 * 60) {
    for (size_t i = 0; i < rules.RV10Eval.size(); ++i) {
      EvalUtils::Values values;
      // Each position sees one value: the first rule times, the second contribution, the third
      // conditionTimes. Rules after the third get no values.
      if (i == 0) values = {{"times", static_cast<double>(OpenRewardAdTimes())}};
      if (i == 1) values = {{"contribution", Contribution()}};
      if (i == 2) values = {{"conditionTimes", static_cast<double>(AdConditionTimes())}};
      // These keys carry no family part ("RVEven1"), which keeps them apart from RunFamily's. A
      // rule that holds only sets its key; no event is sent.
      std::string key = std::string(RVEventKey) + std::to_string(i + 1);
      if (Eval(rules.RV10Eval[i], values) && PrefInt(key) != 1)
        context_.prefs->SetInt(key, 1);
    }
    Log("CheckReYunRewardTenTrack RewardShowCount" + std::to_string(OpenRewardAdTimes()) +
        "====Contribution====" + Number(Contribution()) + "========AdConditionTimes==========" +
        std::to_string(AdConditionTimes()));
  } else {
    Log("CheckReYunRewardTenTrack RegisterTime" + std::to_string(static_cast<int>(minutes / 1440)));
  }
}

}  // namespace analytics

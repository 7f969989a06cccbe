#pragma once
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/IAHPlugin.h"
#include "analytics/IAppsFlyer.h"
#include "analytics/IRangersAppLogPlugin.h"
#include "analytics/ITalkingData.h"
#include "analytics/IThinkingDataPlugin.h"
#include "analytics/ITrackingIO.h"
#include "analytics/IUmengPlugin.h"
#include "analytics/VendorServices.h"

namespace analytics {

// Desktop stand-in for every vendor service: each call becomes one line of
// "vendor-analytics.log" in the state directory, "<Service>.<call> <JSON
// array of the arguments>". Service keys are masked; identifiers appear only
// while debug logging is on.
class VendorAnalyticsLog : public ITalkingData,
                           public IAppsFlyer,
                           public IThinkingDataPlugin,
                           public IUmengPlugin,
                           public IRangersAppLogPlugin,
                           public IAHPlugin {
 public:
  static constexpr const char* kFileName = "vendor-analytics.log";

  VendorAnalyticsLog(const std::string& stateDir, bool debugLogging);
  VendorServices Services();
  const std::string& path() const { return path_; }

  // TalkingData.
  void SetLogEnabled(bool enabled) override;
  void OnStart(const std::string& appKey, const std::string& channelId) override;
  void SetExceptionReportEnabled(bool enabled) override;
  void OnEvent(const std::string& eventName) override;
  void OnEvent(const std::string& eventName, const std::string& label,
               const EventParams& parameters) override;
  void OnStop() override;
  // AppsFlyer.
  void setAppsFlyerKey(const std::string& key) override;
  void setAppID(const std::string& appId) override;
  void init(const std::string& callbackObjectName) override;
  void trackRichEvent(const std::string& eventName, const EventParams* parameters) override;
  // ThinkingData.
  void init(const std::string& appId, const std::string& serverUrl,
            const std::string& distinctId) override;
  void track(const std::string& eventName, const std::string& propertiesJson) override;
  void userSet(const std::string& propertiesJson) override;
  // Umeng.
  void init(const std::string& channelId, const std::string& appKey) override;
  // Rangers AppLog.
  void Init(const std::string& appId, const std::string& channel) override;
  void setEnableLog(bool enabled) override;
  void setEnablePlay(bool enabled) override;
  // AH parameters: the desktop has none.
  void init() override;
  std::string getAHParams() override;

 private:
  // TrackingIO's Init has the same shape as Rangers AppLog's; it is reached
  // through this adapter so each service keeps its own line name.
  class TrackingIOLine : public ITrackingIO {
   public:
    explicit TrackingIOLine(VendorAnalyticsLog& log) : log_(log) {}
    void Init(const std::string& appKey, const std::string& channelId) override;

   private:
    VendorAnalyticsLog& log_;
  };

  void Write(const char* call, nlohmann::ordered_json arguments);
  std::string Identifier(const std::string& value) const;

  std::string path_;
  bool debugLogging_;
  std::ofstream out_;
  TrackingIOLine trackingIO_{*this};
};

}  // namespace analytics

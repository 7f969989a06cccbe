#pragma once
#include <deque>
#include <memory>

#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/ILineFileStore.h"
#include "analytics/IRemoteTrackingConfig.h"

namespace framework {
class IGameConfig;
}

namespace analytics {

// The built-in application configuration of the framework.
class FrameworkAppConfig : public IAnalyticsAppConfig {
 public:
  std::string talkingDataKey() const override;
  std::string GetChannelID() const override;
  std::string appFlyersKey() const override;
  std::string applicationID() const override;
  std::string umengKey() const override;
  std::string channelID() const override;
  std::string RangersAppLogId() const override;
  std::string trackingIOKey() const override;
  bool trackingIOManualInit() const override;
  std::string thinkingdataKey() const override;
  std::string thinkingdataAppcode() const override;
  std::string thinkingdataUrl() const override;
  bool debug() const override;
  std::optional<std::string> GetThinkingdatEvent(const std::string& eventName) const override;
  std::optional<std::string> GetAdjustTrackEvent(const std::string& eventName) const override;
};

// A game configuration of the framework as analytics reads it. The
// configuration must outlive the view (the loader keeps every copy it made).
class GameConfigView : public IRemoteTrackingConfig {
 public:
  explicit GameConfigView(const framework::IGameConfig* config = nullptr) : config_(config) {}
  void Reset(const framework::IGameConfig* config) { config_ = config; }
  const framework::IGameConfig* config() const { return config_; }

  bool shouldOpenDataTracker() const override;
  bool shouldOpenDataTrackerBase() const override;
  double shouldOpenDataTrackerProbability() const override;
  bool getShowAtadInfoParameters() const override;
  std::vector<std::string> getAtadInfoParameters() const override;
  bool shouldOpenAH() const override;
  bool shouldOpenThinkingDataTracker() const override;
  bool shouldOpenNativeTips() const override;
  int getTrackIOInit() const override;
  int getOpenRedTimes() const override;
  TrackIoConfig getTrackIoConfig() const override;

 private:
  const framework::IGameConfig* config_;
};

// The published remote configuration (GameConfigHelper); none until it is in.
class FrameworkRemoteConfig : public IRemoteConfigSource {
 public:
  const IRemoteTrackingConfig* remote() const override;
  // A lasting view of a delivered configuration, for the rewarded-video handler.
  const IRemoteTrackingConfig* Keep(const framework::IGameConfig& config);

 private:
  mutable GameConfigView published_;
  std::deque<GameConfigView> kept_;
};

// The framework's scrambled line files.
class FrameworkLineFileStore : public ILineFileStore {
 public:
  void Add(const std::string& path, const std::string& jsonText) override;
  std::optional<std::vector<std::string>> ReadTextToArray(const std::string& path) override;
};

// Device facts and the toast through the framework's plugin facade.
class FrameworkDevicePlugin : public IDevicePlugin {
 public:
  std::string deviceModel() const override;
  std::string operatingSystem() const override;
  std::string appVersion() const override;
  std::string packageName() const override;
  std::string getDeviceIdfa() const override;
  std::string getDeviceUDID() const override;
  std::string GetAndroidID() const override;
  std::string GetIMEI() const override;
  std::string GetOAID() const override;
  std::string internetReachability() const override { return "ReachableViaLocalAreaNetwork"; }
  int screenWidth() const override;
  int screenHeight() const override;
  void ShowTips(const std::string& text) override;
};

}  // namespace analytics

#pragma once
#include "ads/AdEnvironment.h"

namespace ads {

// The environment of the running app: the engine's preference store, random
// numbers, wall clock, settings, screen and main-thread queue, and the desktop
// stand-in of the Android application, the analytics hub, the batch tracker
// and the rewarded-video rule handler.
class EngineAdEnvironment : public AdEnvironment {
 public:
  int GetInt(const std::string& key, int defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  void TrackEvent(const std::string& name, const EventParams* params, const EventParams* adInfo) override;
  void TrackBatchEvent(const std::string& name) override;
  void RewardVideoClosed(const AdInfo* info) override;
  AdConstant::AdLoadType AdLoadType() override;
  bool IsPercentADChose() override;
  std::optional<AdConfig> LocalAdConfig() override;
  int WeightRandom(const std::vector<int>& weights) override;
  int64_t NowMillis() override;
  std::string Setting(const std::string& key) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void PostToMainThread(std::function<void()> action) override;
};

}  // namespace ads

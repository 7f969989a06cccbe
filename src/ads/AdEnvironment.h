#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/AdConstant.h"
#include "ads/AdInfo.h"
#include "analytics/TrackingTypes.h"

namespace ads {

// Event parameters in the order the caller gives them, as the analytics hub takes them.
using EventParams = analytics::EventParams;

// Everything outside the ad layer that the gateway, the strategies and the
// desktop network touch: the preference store, analytics, the application
// settings, randomness, clocks and the main-thread queue. The app installs the
// real services; tests install a fake.
class AdEnvironment {
 public:
  virtual ~AdEnvironment() = default;

  // Preference store.
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Analytics hub event; `params` may be null (an event without parameters).
  // `adInfo` carries ad-revenue details for the batch tracker (may be null).
  virtual void TrackEvent(const std::string& name, const EventParams* params,
                          const EventParams* adInfo = nullptr) = 0;
  // An event straight to the batch tracker, bypassing the hub.
  virtual void TrackBatchEvent(const std::string& name) = 0;
  // Rewarded-video counters and remote rules after a video closed normally.
  virtual void RewardVideoClosed(const AdInfo* info) = 0;

  // Application configuration: the ad strategy's name ("" for none) and the
  // one-draw switch used when no strategy is named.
  virtual AdConstant::AdLoadType AdLoadType() = 0;
  virtual bool IsPercentADChose() = 0;

  // First ad configuration of the built-in game configuration; none when absent.
  virtual std::optional<AdConfig> LocalAdConfig() = 0;

  // Index drawn in proportion to the weights; -1 when no weight is positive.
  virtual int WeightRandom(const std::vector<int>& weights) = 0;
  // Wall clock, milliseconds since 1970 UTC.
  virtual int64_t NowMillis() = 0;
  // A `--config KEY=VALUE` setting; "" when not given.
  virtual std::string Setting(const std::string& key) = 0;
  // Screen size in pixels.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Queue work for the main thread; callable from any thread.
  virtual void PostToMainThread(std::function<void()> action) = 0;

  // The installed environment (never null: a logging fallback until the app
  // installs its own).
  static AdEnvironment& Current();
  // The same, held for the length of a call from another thread.
  static std::shared_ptr<AdEnvironment> Shared();
  static void Install(std::shared_ptr<AdEnvironment> env);
};

}  // namespace ads

#pragma once
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/DataTracker.h"
#include "analytics/UmengDataTracker.h"

namespace analytics {

class QuviDataTracker;

// The one place the app reports analytics. Every call fans out to each
// registered tracker and every event also to TalkingData and AppsFlyer; each
// tracker and each vendor call is guarded on its own, so a failing one stops
// nothing else and no exception reaches the caller.
class DataTrackingManager {
 public:
  explicit DataTrackingManager(AnalyticsContext& context);
  ~DataTrackingManager();
  DataTrackingManager(const DataTrackingManager&) = delete;
  DataTrackingManager& operator=(const DataTrackingManager&) = delete;

  // The app's hub. Until the app installs one, a hub with no services stands
  // in, so early callers report into nothing instead of failing.
  static DataTrackingManager& Instance();
  static void Install(DataTrackingManager* hub);

  // Start-up with the application configuration of the context.
  void PrivateInit();
  void Init(const std::string& talkingDataKey, const std::string& channelID,
            const std::string& appFlyersKey);
  void InitAppsFlyer(const std::string& appFlyersKey);

  // Adds a tracker under its class; a second tracker of the same class is
  // refused with an error line. Trackers are not owned and must outlive the hub.
  void RegisterTracker(DataTracker* dataTracker);
  size_t trackerCount() const { return dataTrackers_.size(); }
  // The registered batch tracker (its base channel), or null before it registers.
  QuviDataTracker* batchTracker() const { return baseChannel_; }

  void trackEvent(const std::string& eventName, const EventParams* parameters = nullptr,
                  const EventParams* atadInfoParameters = nullptr);
  void trackEvent(const std::string& eventName, const EventParams& parameters) {
    trackEvent(eventName, &parameters, nullptr);
  }
  void userSet(const EventParams& parameters);
  void login();
  void trackLevel(const std::string& type, const std::string& level);
  void trackingRegister();
  void trackingLogin();
  void trackingIOManualInit();

  // Messages from the native side.
  void NativeTrackEvent(const std::string& jsonData);
  void IOSNativeTrackEvent(const std::string& jsonData);

  // Engine moments.
  void Start();  // first frame: "EnterGame" with the screen size
  void OnApplicationFocus(bool hasFocus);
  void OnDestroy();

  const std::string& appFlyersKey() const { return appFlyersKey_; }

 private:
  void TrackBase(const std::string& eventName);
  std::string GetUserLabel() const;
  std::string GetAccount() const;

  AnalyticsContext& context_;
  std::string appFlyersKey_;
  std::vector<std::pair<std::type_index, DataTracker*>> dataTrackers_;
  QuviDataTracker* baseChannel_ = nullptr;
  UmengDataTracker umengTracker_;
  bool destroyed_ = false;
};

}  // namespace analytics

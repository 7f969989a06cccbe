#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "analytics/AnalyticsContext.h"
#include "analytics/DataTracker.h"

namespace analytics {

class DataTrackingManager;

// Registers with the hub and sends nothing: it only looks up each event's
// Adjust token. It also answers the install status from the stored
// attribution network.
class AdjustDataTracker : public DataTracker {
 public:
  static constexpr const char* kAttributionKey = "AdjustAttributionNetWork";

  explicit AdjustDataTracker(AnalyticsContext& context) : context_(context) {}

  // Start-up: init, then register with the hub.
  void DoSomething(DataTrackingManager* hub);

  void init(const std::string& parameters) override;
  void login() override {}
  void trackEvent(const std::string& eventName, const std::string& label,
                  const EventParams* parameters, const EventParams* atadInfoParameters) override;
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string&) override {}

  std::string AdjustAttributionNetWork() const;
  void SetAdjustAttributionNetWork(const std::string& network);
  bool isOrganic() const;
  // Answers at once when the network is known; otherwise keeps the callback
  // for when one is stored.
  void GetInstallStatus(std::function<void(bool)> callback);

  int64_t initTime() const { return initTime_; }

 private:
  AnalyticsContext& context_;
  int64_t initTime_ = 0;
  std::function<void(bool)> checkCallBackAction_;
};

}  // namespace analytics

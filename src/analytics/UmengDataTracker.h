#pragma once
#include "analytics/AnalyticsContext.h"
#include "analytics/DataTracker.h"

namespace analytics {

// Starts the Umeng service. The hub starts it when a Umeng key is configured
// but never registers it, so it receives no events.
class UmengDataTracker : public DataTracker {
 public:
  explicit UmengDataTracker(AnalyticsContext& context) : context_(context) {}
  void init(const std::string& parameters) override;
  void login() override {}
  void trackEvent(const std::string&, const std::string&, const EventParams*,
                  const EventParams*) override {}
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string&) override {}

 private:
  AnalyticsContext& context_;
};

}  // namespace analytics

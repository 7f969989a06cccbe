#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsContext.h"
#include "analytics/DataTracker.h"

namespace analytics {

class DataTrackingManager;

// Forwards the events that the application configuration's ThinkingData
// table names, under the table's names, with the user properties and, for
// ad impressions, the revenue record.
class ThinkingDataTracker : public DataTracker {
 public:
  static constexpr const char* FirstActiveTimeKey = "First_Active_Time";
  static constexpr const char* FormatFirstActiveTime = "Format_First_Active_Time";
  static constexpr const char* AtadInfoKey = "callbackInfo";
  static constexpr const char* AppActiveKey = "APP_Active";
  static constexpr std::array<const char*, 4> parametersKey = {"Withdraw", "Level_Start",
                                                               "Level_Finish", "Get_Coin"};

  explicit ThinkingDataTracker(AnalyticsContext& context) : context_(context) {}

  // Start-up, only with a ThinkingData key: register, init, then appActive.
  void DoSomething(DataTrackingManager* hub);
  void appActive(DataTrackingManager* hub);

  void init(const std::string& parameters) override;
  void login() override {}
  void trackEvent(const std::string& eventName, const std::string& label,
                  const EventParams* parameters, const EventParams* atadInfoParameters) override;
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string& parameters) override;

  // The properties sent with an event (empty text when none can be built).
  std::string BuildProperties(const std::string& eventName, const EventParams* parameters,
                              const EventParams* atadInfoParameters) const;

 private:
  nlohmann::ordered_json BaseData() const;
  std::string ShushuProperties(const std::string& callbackInfo) const;
  void RecordFirstActive();

  AnalyticsContext& context_;
};

}  // namespace analytics

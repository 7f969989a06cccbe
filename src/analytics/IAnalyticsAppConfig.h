#pragma once
#include <optional>
#include <string>

namespace analytics {

// The built-in application configuration as analytics reads it: service
// keys, channel, the per-service event tables and the debug switch.
class IAnalyticsAppConfig {
 public:
  virtual ~IAnalyticsAppConfig() = default;
  virtual std::string talkingDataKey() const = 0;  // of the current language entry
  virtual std::string GetChannelID() const = 0;
  virtual std::string appFlyersKey() const = 0;
  virtual std::string applicationID() const = 0;
  virtual std::string umengKey() const = 0;
  virtual std::string channelID() const = 0;  // as configured, before any override
  virtual std::string RangersAppLogId() const = 0;
  virtual std::string trackingIOKey() const = 0;
  virtual bool trackingIOManualInit() const = 0;
  virtual std::string thinkingdataKey() const = 0;
  virtual std::string thinkingdataAppcode() const = 0;
  virtual std::string thinkingdataUrl() const = 0;
  virtual bool debug() const = 0;
  // ThinkingData name of an app event; none when ThinkingData does not get it.
  virtual std::optional<std::string> GetThinkingdatEvent(const std::string& eventName) const = 0;
  virtual std::optional<std::string> GetAdjustTrackEvent(const std::string& eventName) const = 0;
};

}  // namespace analytics

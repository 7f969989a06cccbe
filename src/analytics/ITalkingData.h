/*
 * Abstract interface for starting and stopping TalkingData, switching its log and exception
 * report, and sending events.
 */
#pragma once
#include <string>

#include "analytics/TrackingTypes.h"

namespace analytics {

// TalkingData's app analytics.
class ITalkingData {
 public:
  virtual ~ITalkingData() = default;
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void OnStart(const std::string& appKey, const std::string& channelId) = 0;
  virtual void SetExceptionReportEnabled(bool enabled) = 0;
  virtual void OnEvent(const std::string& eventName) = 0;
  // A reference, unlike the nullable pointer in IAppsFlyer: pass an empty set for no parameters.
  virtual void OnEvent(const std::string& eventName, const std::string& label,
                       const EventParams& parameters) = 0;
  virtual void OnStop() = 0;
};

}  // namespace analytics

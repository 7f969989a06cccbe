/*
 * Abstract interface through which analytics gives AppsFlyer its key, app id and callback object
 * name, then reports named events with optional parameters.
 */
#pragma once
#include <string>

#include "analytics/TrackingTypes.h"

namespace analytics {

// AppsFlyer attribution.
class IAppsFlyer {
 public:
  virtual ~IAppsFlyer() = default;
  virtual void setAppsFlyerKey(const std::string& key) = 0;
  virtual void setAppID(const std::string& appId) = 0;
  virtual void init(const std::string& callbackObjectName) = 0;
  // parameters may be null.
  virtual void trackRichEvent(const std::string& eventName, const EventParams* parameters) = 0;
};

}  // namespace analytics

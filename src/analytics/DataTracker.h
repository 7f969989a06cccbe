#pragma once
#include <string>

#include "analytics/TrackingTypes.h"

namespace analytics {

// One analytics sink. The hub forwards every call to each registered sink;
// a sink may throw, the hub catches it and goes on with the next one.
class DataTracker {
 public:
  virtual ~DataTracker() = default;
  virtual void init(const std::string& parameters) = 0;
  virtual void login() = 0;
  // parameters and atadInfoParameters may be null (no map given).
  virtual void trackEvent(const std::string& eventName, const std::string& label,
                          const EventParams* parameters,
                          const EventParams* atadInfoParameters) = 0;
  virtual void trackLevel(const std::string& type, const std::string& level) = 0;
  // parameters: JSON text of a text-to-text map.
  virtual void userSet(const std::string& parameters) = 0;
};

}  // namespace analytics

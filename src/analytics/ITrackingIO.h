#pragma once
#include <string>

namespace analytics {

// Reyun TrackingIO attribution.
class ITrackingIO {
 public:
  virtual ~ITrackingIO() = default;
  virtual void Init(const std::string& appKey, const std::string& channelId) = 0;
};

}  // namespace analytics

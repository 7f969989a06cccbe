#pragma once
#include <string>
#include <vector>

#include "analytics/TrackIoConfig.h"

namespace analytics {

// The switches analytics reads from the delivered remote game configuration.
// Names follow the game configuration's getters.
class IRemoteTrackingConfig {
 public:
  virtual ~IRemoteTrackingConfig() = default;
  virtual bool shouldOpenDataTracker() const = 0;
  virtual bool shouldOpenDataTrackerBase() const = 0;
  virtual double shouldOpenDataTrackerProbability() const = 0;
  virtual bool getShowAtadInfoParameters() const = 0;
  virtual std::vector<std::string> getAtadInfoParameters() const = 0;
  virtual bool shouldOpenAH() const = 0;
  virtual bool shouldOpenThinkingDataTracker() const = 0;
  virtual bool shouldOpenNativeTips() const = 0;
  virtual int getTrackIOInit() const = 0;
  virtual int getOpenRedTimes() const = 0;
  // The configured rules, or the defaults when the configuration has none.
  virtual TrackIoConfig getTrackIoConfig() const = 0;
};

// Where the configuration comes from: null until the remote copy is in.
class IRemoteConfigSource {
 public:
  virtual ~IRemoteConfigSource() = default;
  virtual const IRemoteTrackingConfig* remote() const = 0;
};

}  // namespace analytics

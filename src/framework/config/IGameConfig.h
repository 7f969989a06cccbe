#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/config/TrackIoConfig.h"

namespace framework {

// The read side of the game configuration used by analytics, ads, the error
// reporter and the native toasts.
class IGameConfig {
 public:
  virtual ~IGameConfig() = default;
  virtual std::string getUserLabel() const = 0;
  virtual int getLabelRatio() const = 0;
  virtual int getAdLoadInterval() const = 0;
  virtual bool shouldPreloadAdBeforeShow() const = 0;
  virtual bool shouldPreloadAdAfterClose() const = 0;
  virtual bool shouldPreLoadBeforeCheck() const = 0;
  virtual bool shouldOpenErrorReport() const = 0;
  virtual bool shouldOpenDataTracker() const = 0;
  virtual bool shouldOpenQZTDataTracker() const = 0;
  virtual bool shouldOpenNativeTips() const = 0;
  virtual bool shouldOpenDataTrackerBase() const = 0;
  virtual double shouldOpenDataTrackerProbability() const = 0;
  virtual bool shouldOpenThinkingDataTracker() const = 0;
  virtual bool shouldOpenAH() const = 0;
  virtual bool shouldOpenDebugLog() const = 0;
  virtual bool shouldOpenADManualLoad() const = 0;
  virtual bool getShowAtadInfoParameters() const = 0;
  virtual const std::optional<std::vector<std::string>>& getAtadInfoParameters() const = 0;
  virtual int getReenterAdTime() const = 0;
  virtual int getTrackIOInit() const = 0;
  virtual int getOpenRedTimes() const = 0;
  virtual const std::optional<TrackIoConfig>& getTrackIoConfig() const = 0;
};

}  // namespace framework

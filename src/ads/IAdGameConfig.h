#pragma once

namespace ads {

// The game-configuration switches the gateway reads, with the defaults of the
// default configuration.
class IAdGameConfig {
 public:
  virtual ~IAdGameConfig() = default;
  virtual int getAdLoadInterval() const { return 4; }
  virtual bool shouldPreloadAdBeforeShow() const { return false; }
  virtual bool shouldPreloadAdAfterClose() const { return false; }
  virtual bool shouldPreLoadBeforeCheck() const { return false; }
  virtual bool shouldOpenADManualLoad() const { return false; }
};

}  // namespace ads

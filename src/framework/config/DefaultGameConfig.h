#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/config/IGameConfig.h"
#include "platform/json/Json.h"

namespace framework {

// The base record of every game configuration, with the defaults a field has
// when the document leaves it out. Derived records add their own fields and
// list them with JSON_FIELDS(Derived, DefaultGameConfig, ...).
class DefaultGameConfig : public IGameConfig {
 public:
  std::string userLabel = "UserA";
  int labelRatio = 100;
  int adLoadInterval = 4;
  bool preloadAdBeforeShow = false;
  bool preloadAdAfterClose = false;
  bool preloadBeforeCheck = false;
  bool openErrorReport = false;
  bool openDataTracker = false;
  bool openQZTDataTracker = false;
  bool openNativeTips = false;
  bool openDataTrackerBase = false;
  double openDataTrackerProbability = 1;
  bool openThinkingDataTracker = false;
  bool openAH = false;
  bool openDebugLog = false;
  bool openManualADLoad = false;
  bool showAtadInfoParameters = false;
  std::optional<std::vector<std::string>> atadInfoParameters;
  int ReenterAdTime = 3;
  int trackIOInit = 0;
  int OpenRedTimes = 5;
  std::optional<TrackIoConfig> trackIoConfig;
  bool showUserAgreement = true;

  std::string getUserLabel() const override { return userLabel; }
  int getLabelRatio() const override { return labelRatio; }
  int getAdLoadInterval() const override { return adLoadInterval; }
  bool shouldPreloadAdBeforeShow() const override { return preloadAdBeforeShow; }
  bool shouldPreloadAdAfterClose() const override { return preloadAdAfterClose; }
  bool shouldPreLoadBeforeCheck() const override { return preloadBeforeCheck; }
  bool shouldOpenErrorReport() const override { return openErrorReport; }
  bool shouldOpenDataTracker() const override { return openDataTracker; }
  bool shouldOpenQZTDataTracker() const override { return openQZTDataTracker; }
  bool shouldOpenNativeTips() const override { return openNativeTips; }
  bool shouldOpenDataTrackerBase() const override { return openDataTrackerBase; }
  double shouldOpenDataTrackerProbability() const override { return openDataTrackerProbability; }
  bool shouldOpenThinkingDataTracker() const override { return openThinkingDataTracker; }
  bool shouldOpenAH() const override { return openAH; }
  bool shouldOpenDebugLog() const override { return openDebugLog; }
  bool shouldOpenADManualLoad() const override { return openManualADLoad; }
  bool getShowAtadInfoParameters() const override { return showAtadInfoParameters; }
  const std::optional<std::vector<std::string>>& getAtadInfoParameters() const override { return atadInfoParameters; }
  int getReenterAdTime() const override { return ReenterAdTime; }
  int getTrackIOInit() const override { return trackIOInit; }
  int getOpenRedTimes() const override { return OpenRedTimes; }
  const std::optional<TrackIoConfig>& getTrackIoConfig() const override { return trackIoConfig; }
};
JSON_FIELDS(DefaultGameConfig, void, userLabel, labelRatio, adLoadInterval, preloadAdBeforeShow,
            preloadAdAfterClose, preloadBeforeCheck, openErrorReport, openDataTracker, openQZTDataTracker,
            openNativeTips, openDataTrackerBase, openDataTrackerProbability, openThinkingDataTracker, openAH,
            openDebugLog, openManualADLoad, showAtadInfoParameters, atadInfoParameters, ReenterAdTime, trackIOInit,
            OpenRedTimes, trackIoConfig, showUserAgreement)

}  // namespace framework

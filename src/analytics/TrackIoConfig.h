#pragma once
#include <string>
#include <vector>

namespace analytics {

// Rewarded-video rules and thresholds of the remote game configuration.
// An absent list stays empty; an absent value keeps the default below.
struct TrackIoConfig {
  std::vector<std::string> RV10Eval;
  std::string trackIOInitEval;
  int RV10Condition = 1;
  double RV10Ecpm = 50.0;
  std::vector<std::string> TrackIOEval;
  std::vector<std::string> TrackIOEvents;
  std::vector<std::string> ShuShuEval;
  std::vector<std::string> ShuShuEvents;

  const std::string& getTrackIOInitEval() const { return trackIOInitEval; }
  double getTrackIORV10Ecpm() const { return RV10Ecpm; }
  int getTrackRV10Condition() const { return RV10Condition; }
};

}  // namespace analytics

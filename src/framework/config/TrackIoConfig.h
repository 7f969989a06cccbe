#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace framework {

// Thresholds and remote rules of the rewarded-video counters, carried by the
// game configuration (the analytics layer evaluates them).
struct TrackIoConfig {
  std::optional<std::vector<std::string>> RV10Eval;
  std::optional<std::string> trackIOInitEval;
  int RV10Condition = 1;
  double RV10Ecpm = 50.0;
  std::optional<std::vector<std::string>> TrackIOEval;
  std::optional<std::vector<std::string>> TrackIOEvents;
  std::optional<std::vector<std::string>> ShuShuEval;
  std::optional<std::vector<std::string>> ShuShuEvents;

  int getTrackRV10Condition() const { return RV10Condition; }
  const std::optional<std::string>& getTrackIOInitEval() const { return trackIOInitEval; }
  double getTrackIORV10Ecpm() const { return RV10Ecpm; }
};
JSON_FIELDS(TrackIoConfig, void, RV10Eval, trackIOInitEval, RV10Condition, RV10Ecpm, TrackIOEval, TrackIOEvents,
            ShuShuEval, ShuShuEvents)

}  // namespace framework

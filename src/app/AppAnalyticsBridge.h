#pragma once
#include "game/AnalyticsBridge.h"

namespace app {

// The puzzle's events to the analytics hub.
class AppAnalyticsBridge : public game::AnalyticsBridge {
 public:
  void trackEvent(std::string_view name, std::string_view parametersJson) override;
};

}  // namespace app

#pragma once
#include <string_view>

namespace game {

// The puzzle's calls into analytics; the analytics layer fills it in. The default drops events.
class AnalyticsBridge {
 public:
  virtual ~AnalyticsBridge() = default;
  // `parametersJson` is a JSON object text, empty for none.
  virtual void trackEvent(std::string_view name, std::string_view parametersJson) {}
};

}  // namespace game

#pragma once
#include <string>

namespace framework {

// Hook for a loader that refines the configuration text from another source.
// Nothing implements it in this app; the loader supports it for completeness.
class ThirdPartyConfigLoader {
 public:
  virtual ~ThirdPartyConfigLoader() = default;
  // Works on the text for at most timeoutSeconds; returns when done.
  virtual void loadConfig(const std::string& text, float timeoutSeconds) = 0;
  virtual std::string getConfig() = 0;
};

}  // namespace framework

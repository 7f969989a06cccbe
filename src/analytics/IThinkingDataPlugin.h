/*
 * Abstract interface that starts ThinkingData with an app id, server URL and distinct id, and
 * takes events and user properties as JSON text.
 */
#pragma once
#include <string>

namespace analytics {

// The maker's ThinkingData wrapper (cn.quvi.plugin.ThinkingDataPlugin).
class IThinkingDataPlugin {
 public:
  virtual ~IThinkingDataPlugin() = default;
  virtual void init(const std::string& appId, const std::string& serverUrl,
                    const std::string& distinctId) = 0;
  virtual void track(const std::string& eventName, const std::string& propertiesJson) = 0;
  virtual void userSet(const std::string& propertiesJson) = 0;
};

}  // namespace analytics

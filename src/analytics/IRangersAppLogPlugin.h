#pragma once
#include <string>

namespace analytics {

// The maker's Rangers AppLog wrapper (cn.quvi.plugin.RangersAppLogPlugin).
class IRangersAppLogPlugin {
 public:
  virtual ~IRangersAppLogPlugin() = default;
  virtual void Init(const std::string& appId, const std::string& channel) = 0;
  virtual void setEnableLog(bool enabled) = 0;
  virtual void setEnablePlay(bool enabled) = 0;
};

}  // namespace analytics

#pragma once
#include <string>

namespace analytics {

// The maker's Umeng wrapper (cn.quvi.plugin.UmengPlugin).
class IUmengPlugin {
 public:
  virtual ~IUmengPlugin() = default;
  virtual void init(const std::string& channelId, const std::string& appKey) = 0;
};

}  // namespace analytics

#pragma once
#include <memory>

#include "framework/events/IRelease.h"

namespace quvi::cashRedPacket {

class CGBase;

// The handler the red-packet settings add to the transport's error event:
// the red-packet tip "网络连接失败!", and for a login message either the
// WeChat-login failure (when a forced WeChat login is pending) or the same
// request sent again 1 s later in unscaled time, without a limit.
class RedPacketNetworkErrorHandler {
 public:
  static void Install();
  static void Uninstall();
  static void Handle(const std::shared_ptr<CGBase>& request);

 private:
  static inline std::unique_ptr<framework::IRelease> subscription_;
};

}  // namespace quvi::cashRedPacket

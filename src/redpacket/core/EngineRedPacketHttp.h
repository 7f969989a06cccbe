#pragma once
#include "redpacket/core/RedPacketHttp.h"

namespace quvi::cashRedPacket {

// The transport's HTTP client over the engine's (answers on the main thread).
class EngineRedPacketHttp : public RedPacketHttp {
 public:
  void Post(const std::string& url, std::string body, std::vector<std::pair<std::string, std::string>> headers,
            int timeoutSeconds, std::function<void(RedPacketHttpReply)> done) override;
};

}  // namespace quvi::cashRedPacket

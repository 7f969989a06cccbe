#pragma once
// Records the red-packet requests the windows send (no server answers them)
// and hands replies to their handlers as the hub's pump would.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketHttp.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/ReplyDispatcher.h"

namespace red2_test {

class RecordingHttp : public quvi::cashRedPacket::RedPacketHttp {
 public:
  struct Post {
    std::string url;
    std::function<void(quvi::cashRedPacket::RedPacketHttpReply)> done;
  };
  std::vector<Post> posts;

  void Post(const std::string& url, std::string, std::vector<std::pair<std::string, std::string>>, int,
            std::function<void(quvi::cashRedPacket::RedPacketHttpReply)> done) override {
    posts.push_back({url, std::move(done)});
  }
  int Count(const std::string& pathEnd) const {
    int n = 0;
    for (const auto& p : posts)
      n += p.url.size() >= pathEnd.size() && p.url.compare(p.url.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0;
    return n;
  }
  // Fails the last request as a network error would.
  void FailLast() {
    quvi::cashRedPacket::RedPacketHttpReply reply;
    reply.networkError = true;
    reply.error = "refused";
    if (!posts.empty() && posts.back().done) posts.back().done(reply);
  }
};

inline std::shared_ptr<RecordingHttp> InstallRecordingHttp() {
  namespace rp = quvi::cashRedPacket;
  rp::RedPacketEnvironment::LoadKeys(TEST_DATA_DIR);
  rp::RedPacketHubHooks::Instance().serverUrl = [] { return std::string("http://127.0.0.1:9"); };
  auto http = std::make_shared<RecordingHttp>();
  rp::RedPacketNetworkManager::SetHttp(http);
  return http;
}

// Dispatches a reply of class `replyClass` ("GCRed2Task") with a JSON body.
inline void Reply(const std::string& replyClass, const engine::json& body) {
  quvi::cashRedPacket::ReplyDispatcher::Instance().Dispatch({"quvi.cashRedPacket." + replyClass, body.dump()});
}

}  // namespace red2_test

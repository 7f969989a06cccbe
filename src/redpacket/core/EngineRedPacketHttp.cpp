/*
 * Forwards a POST to the engine's HTTP client and turns its response into a RedPacketHttpReply for
 * the caller.
 */
#include "redpacket/core/EngineRedPacketHttp.h"

#include "platform/net/HttpClient.h"

namespace quvi::cashRedPacket {

void EngineRedPacketHttp::Post(const std::string& url, std::string body,
                               std::vector<std::pair<std::string, std::string>> headers, int timeoutSeconds,
                               std::function<void(RedPacketHttpReply)> done) {
  engine::HttpClient::Instance().Post(url, std::move(body), headers, timeoutSeconds,
                                      [done = std::move(done)](const engine::HttpResponse& response) {
                                        RedPacketHttpReply reply;
                                        reply.networkError = response.networkError;
                                        reply.status = static_cast<int>(response.status);
                                        reply.body = response.body;
                                        reply.headers = response.headers;
                                        // Status, body and headers are copied for failed requests
                                        // too; only the error text depends on the outcome.
                                        if (!response.succeeded()) reply.error = response.Describe();
                                        done(std::move(reply));
                                      });
}

}  // namespace quvi::cashRedPacket

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/events/FEvent.h"
#include "redpacket/core/RedPacketHttp.h"
#include "redpacket/core/RedPacketMessageBuffer.h"

namespace quvi::cashRedPacket {

class CGBase;

// Posts each red-packet request with its headers, signature and scrambled
// body, and queues each reply as one message for the hub's reply pump.
// Every send ends in exactly one of the request's InvokeEndAction (reply
// queued, or empty) or InvokeErrorAction (network or HTTP error, a reply that
// does not decode), so a single-flight request is never left blocked.
class RedPacketNetworkManager {
 public:
  static RedPacketNetworkManager& Instance();

  static constexpr const char* API_VERSION = "2.0";
  static constexpr const char* CommonUtils_UDID = "__CommonUtils_UDID___";

  // Raised with the failed request before its own error action runs.
  static framework::FEvent<std::shared_ptr<CGBase>>& errorHandlerAction();
  static RedPacketMessageBuffer& messsageBuffer();

  // The transport key: first part of the scrambling key both ways. It comes
  // from the settings; it is never logged.
  static void SetSecretKey(std::string key);
  static const std::string& SecretKey();

  // Makes sure the reply queue exists. The transport verifies certificates
  // through the HTTP client as always and installs no check of its own.
  static void Init();
  // The HTTP client to post through (the engine's by default).
  static void SetHttp(std::shared_ptr<RedPacketHttp> http);

  // Posts the request; the reply (or failure) arrives on the main thread.
  void SendMessage(std::shared_ptr<CGBase> request, const std::string& url, const std::string& replyType,
                   const std::string& json, int timeoutMs);

  static bool HasBufferedMessage();
  static RedPacketMessage GetBufferedMessage();

  // Body codec: Base64 of the JSON, scrambled with the transport key followed
  // by the timestamp text (the request's time going out, the reply's
  // "servertimestamp" coming back).
  static std::string MessageEncode(std::string_view json, std::string_view timestamp);
  // The reply text, or nothing when the body does not unscramble into Base64
  // of UTF-8 text.
  static std::optional<std::string> MessageDecode(std::string_view body, std::string_view servertimestamp);
  static std::string EncodeBase64(std::string_view text);
  static std::optional<std::string> DecodeBase64(std::string_view text);

  // Headers of a request, in the order they are sent.
  static std::vector<std::pair<std::string, std::string>> BuildHeaders(const CGBase& request,
                                                                      const std::string& json);
  // Whole seconds of a millisecond time-out (truncated; at least 1).
  static int TimeoutSeconds(int timeoutMs);

  // The stored device id, made once: a GUID, "-", and the milliseconds then.
  static std::string GetUDID();
  static int64_t CurrentTimeMillis();

 private:
  void Finish(const std::shared_ptr<CGBase>& request, const std::string& replyType, const RedPacketHttpReply& reply);
  static void Fail(const std::shared_ptr<CGBase>& request);
};

}  // namespace quvi::cashRedPacket

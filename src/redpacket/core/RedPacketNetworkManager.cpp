/*
 * Sends requests and turns their replies into queued messages. SendMessage encodes the JSON, adds
 * signed headers and posts; Finish checks the reply, decodes it and queues the text before telling
 * the request it ended. Every failure goes through Fail, which raises the shared error event and
 * then the request's own error action. The key, HTTP client, event and reply queue are
 * function-local statics, created at first use and shared by the whole process.
 */
#include "redpacket/core/RedPacketNetworkManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/Utf8.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/EngineRedPacketHttp.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketMyLangUtil.h"
#include "redpacket/core/RedPacketPrefs.h"

namespace quvi::cashRedPacket {
namespace {

std::string& KeyStore() {
  static std::string key;
  return key;
}

// Starts with the engine client. SetHttp may replace it, even with null, in which case SendMessage
// fails the request.
std::shared_ptr<RedPacketHttp>& HttpStore() {
  static std::shared_ptr<RedPacketHttp> http = std::make_shared<EngineRedPacketHttp>();
  return http;
}

std::string Guid() {
  engine::Random random;
  uint64_t a = random.NextUInt64(), b = random.NextUInt64();
  // Version 4, variant 1.
  a = (a & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  // Clears the top two bits and sets the highest, so the fourth group starts with 8, 9, a or b.
  b = (b & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xFFFF),
                unsigned(a & 0xFFFF), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

// Unscrambles and Base64-decodes in one pass (the reply decode is on every
// frame that receives a reply). Strict: the padded RFC 4648 alphabet only.
// Scrambled Base64 is ASCII; a byte of 128 or more stays one after the
// (ASCII) key is applied, so it never decodes.
std::optional<std::string> UnscrambleBase64(std::string_view body, std::string_view key) {
  // Maps a byte to its 6-bit value, or -1 outside the alphabet. Built once, at the first call.
  static const auto table = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
  }();
  // Padded Base64 comes in groups of four. An empty body passes and decodes to empty text.
  if (body.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(body.size() / 4 * 3);
  const size_t n = key.size();
  size_t k = 0;
  // Returns byte i with the key applied. It advances k at each call, so bytes must be read once
  // each and in order.
  auto next = [&](size_t i) -> unsigned char {
    unsigned char c = static_cast<unsigned char>(body[i]);
    if (n) {
      c ^= static_cast<unsigned char>(key[k]);
      if (++k == n) k = 0;
    }
    return c;
  };
  for (size_t i = 0; i < body.size(); i += 4) {
    // Braced initialisers are evaluated left to right, which keeps the key in step with the body;
    // function arguments would not promise that order.
    unsigned char c[4] = {next(i), next(i + 1), next(i + 2), next(i + 3)};
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      // "=" counts as padding only in the last two places of the final group; elsewhere the table
      // rejects it.
      if (c[j] == '=' && j >= 2 && i + 4 == body.size()) {
        v[j] = 0;
        ++pad;
        continue;
      }
      // Once padding has begun nothing else may follow, so "QQ=A" is refused.
      if (pad) return std::nullopt;
      v[j] = table[c[j]];
      if (v[j] < 0) return std::nullopt;
    }
    // Four 6-bit values make 24 bits. "QUI=" gives 16, 20, 8 and 0, or 0x414200; with one pad only
    // the bytes 0x41 and 0x42 ("AB") are kept.
    uint32_t triple = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    out.push_back(static_cast<char>(triple >> 16));
    if (pad < 2) out.push_back(static_cast<char>((triple >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<char>(triple & 0xFF));
  }
  return out;
}

// UTF-8 validity with a fast path for ASCII runs.
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t len = engine::Utf8::SequenceLength(text, i);
    // A length of 0 marks an invalid sequence and also has to stop the loop, which would otherwise
    // never advance.
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace

std::optional<std::string> RedPacketHttpReply::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    // The sizes must match first, because std::equal below reads as many characters from name as
    // key has. Case is ignored, and the first matching header wins.
    if (key.size() != name.size()) continue;
    if (std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return value;
  }
  return std::nullopt;
}

RedPacketNetworkManager& RedPacketNetworkManager::Instance() {
  static RedPacketNetworkManager instance;
  return instance;
}

framework::FEvent<std::shared_ptr<CGBase>>& RedPacketNetworkManager::errorHandlerAction() {
  static framework::FEvent<std::shared_ptr<CGBase>> event;
  return event;
}

RedPacketMessageBuffer& RedPacketNetworkManager::messsageBuffer() {
  static RedPacketMessageBuffer buffer;
  return buffer;
}

void RedPacketNetworkManager::SetSecretKey(std::string key) { KeyStore() = std::move(key); }
const std::string& RedPacketNetworkManager::SecretKey() { return KeyStore(); }

void RedPacketNetworkManager::Init() { messsageBuffer(); }

void RedPacketNetworkManager::SetHttp(std::shared_ptr<RedPacketHttp> http) { HttpStore() = std::move(http); }

// 5000 gives 5 and 1999 gives 1; 500 divides to 0 and is raised to 1.
int RedPacketNetworkManager::TimeoutSeconds(int timeoutMs) { return std::max(1, timeoutMs / 1000); }

std::vector<std::pair<std::string, std::string>> RedPacketNetworkManager::BuildHeaders(const CGBase& request,
                                                                                     const std::string& json) {
  RedPacketEnvironment& env = RedPacketEnvironment::Instance();
  // The signature covers the plain JSON, not the scrambled body, joined in the order user id,
  // JSON, timestamp, sign key. Changing the order or the JSON text changes the sign header.
  std::string signText = std::to_string(CGBase::UserId()) + json + request.timestamp() + env.signKey();
  std::vector<std::pair<std::string, std::string>> headers;
  headers.emplace_back("gamePackage", RedPacketHubHooks::Instance().applicationName());
  headers.emplace_back("deviceudid", GetUDID());
  headers.emplace_back("timestamp", request.timestamp());
  headers.emplace_back("sign", engine::Md5::Hex(signText));
  std::string token = CGBase::PLAYER_TOKEN();
  // The token header is left out entirely while there is no token.
  if (!token.empty()) headers.emplace_back("token", token);
  headers.emplace_back("apiver", API_VERSION);
  return headers;
}

void RedPacketNetworkManager::SendMessage(std::shared_ptr<CGBase> request, const std::string& url,
                                          const std::string& replyType, const std::string& json, int timeoutMs) {
  engine::Debug::Log("Network Send====" + replyType);
  // A copy of the pointer keeps this client alive through the call even if SetHttp replaces it
  // meanwhile.
  std::shared_ptr<RedPacketHttp> http = HttpStore();
  if (!http) {
    engine::Debug::LogError("[RedPacket] no HTTP client; " + replyType + " not sent");
    Fail(request);
    return;
  }
  // Uses the same timestamp text that BuildHeaders sends, which the receiver needs to rebuild the
  // scrambling key. The request must not be re-stamped between the two calls.
  std::string body = MessageEncode(json, request->timestamp());
  // The callback holds the request, so it stays alive until the reply arrives even if the sender
  // drops it.
  http->Post(url, std::move(body), BuildHeaders(*request, json), TimeoutSeconds(timeoutMs),
             [this, request, replyType](RedPacketHttpReply reply) { Finish(request, replyType, reply); });
}

// The request must not be null: its own error action is called without a check.
void RedPacketNetworkManager::Fail(const std::shared_ptr<CGBase>& request) {
  errorHandlerAction().BroadCastEvent(request);
  request->InvokeErrorAction();
}

void RedPacketNetworkManager::Finish(const std::shared_ptr<CGBase>& request, const std::string& replyType,
                                     const RedPacketHttpReply& reply) {
  if (!reply.Ok()) {
    // Logs the transport's error text if there is one, otherwise the HTTP status.
    engine::Debug::LogError("[RedPacket] " + replyType + " failed: " +
                            (reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error));
    Fail(request);
    return;
  }
  std::optional<std::string> servertimestamp = reply.Header("servertimestamp");
  if (!servertimestamp) {
    // Without the server's timestamp the body cannot be unscrambled: finish
    // the request through its error path instead of leaving it in flight.
    engine::Debug::LogError("servertimestamp = null");
    Fail(request);
    return;
  }
  std::optional<std::string> text = MessageDecode(reply.body, *servertimestamp);
  if (!text) {
    engine::Debug::LogError("[RedPacket] reply of " + replyType + " is not a scrambled Base64 text (" +
                            std::to_string(reply.body.size()) + " bytes)");
    Fail(request);
    return;
  }
  // Queued before the end action, so that action can already find its reply in the buffer. An
  // empty text queues nothing, yet the request still ends as a success.
  messsageBuffer().DecodeMsg(std::move(*text), replyType);
  request->InvokeEndAction();
}

bool RedPacketNetworkManager::HasBufferedMessage() { return messsageBuffer().HasBufferedMessage(); }
RedPacketMessage RedPacketNetworkManager::GetBufferedMessage() { return messsageBuffer().GetBufferedMessage(); }

std::string RedPacketNetworkManager::MessageEncode(std::string_view json, std::string_view timestamp) {
  std::string body = engine::Base64::Encode(json);
  // The key is the transport key directly followed by the timestamp. Both directions must join
  // them in this order.
  std::string key = SecretKey();
  key.append(timestamp);
  RedPacketMyLangUtil::ScrambleBytes(body, key);
  return body;
}

std::optional<std::string> RedPacketNetworkManager::MessageDecode(std::string_view body,
                                                                  std::string_view servertimestamp) {
  std::string key = SecretKey();
  key.append(servertimestamp);
  std::optional<std::string> decoded = UnscrambleBase64(body, key);
  // A wrong key can still happen to produce valid Base64 characters, so the decoded bytes must
  // also be UTF-8.
  if (!decoded || !IsUtf8(*decoded)) return std::nullopt;
  return decoded;
}

std::string RedPacketNetworkManager::EncodeBase64(std::string_view text) { return engine::Base64::Encode(text); }
std::optional<std::string> RedPacketNetworkManager::DecodeBase64(std::string_view text) {
  return engine::Base64::Decode(text);
}

// BuildHeaders calls this for each request, so the first send creates and stores the id. It
// changes only if the stored value is removed or emptied.
std::string RedPacketNetworkManager::GetUDID() {
  std::string stored = RedPacketPrefs::GetString(CommonUtils_UDID, "");
  if (!stored.empty()) return stored;
  std::string id = Guid() + "-" + std::to_string(CurrentTimeMillis());
  RedPacketPrefs::SetString(CommonUtils_UDID, id);
  return id;
}

int64_t RedPacketNetworkManager::CurrentTimeMillis() { return RedPacketEnvironment::Instance().currentTimeMillis(); }

}  // namespace quvi::cashRedPacket

/*
 * Takes queued server replies, turns each into a typed record and runs the handlers registered
 * under its type name. DispatchOne pulls one message from the buffer and passes it to Dispatch,
 * which drops refusals, parses the payload and calls the chain. A std::exception thrown while
 * parsing or in a handler is logged there and does not reach the caller.
 */
#include "redpacket/core/ReplyDispatcher.h"

#include <exception>
#include <regex>

#include "platform/core/Log.h"
#include "redpacket/core/GCBase.h"

namespace quvi::cashRedPacket {

std::string MaskSecret(const std::string& secret) {
  if (secret.empty()) return "";
  // The length is counted in bytes: "abcdefgh" becomes abcd…(8).
  return secret.substr(0, std::min<size_t>(4, secret.size())) + "…(" + std::to_string(secret.size()) + ")";
}

namespace {

// Reply text for the debug log with token, open id and codes masked.
std::string MaskedReplyText(const std::string& text) {
  // Group 1 is the key up to the value's opening quote, group 2 the value. The optional
  // backslashes also match JSON embedded as an escaped string.
  static const std::regex secrets(R"re((\\?"(?:token|openId|code)\\?"\s*:\s*\\?")([^"\\]*))re");
  std::string out;
  auto begin = std::sregex_iterator(text.begin(), text.end(), secrets);
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Copies the text since the last match unchanged. A value's closing quote is not part of the
    // match, so it comes along with the next stretch.
    out.append(text, last, m.position(0) - last);
    out += m[1].str() + MaskSecret(m[2].str());
    last = m.position(0) + m.length(0);
  }
  out.append(text, last, std::string::npos);
  return out;
}

}  // namespace

ReplyDispatcher& ReplyDispatcher::Instance() {
  static ReplyDispatcher dispatcher;
  return dispatcher;
}

void ReplyDispatcher::AddMessageEvent(const std::string& replyType, ReplyHandler handler, bool canMulti) {
  if (!handler) return;
  auto& chain = handlers_[replyType];
  if (!canMulti) chain.clear();
  chain.push_back(std::move(handler));
}

void ReplyDispatcher::RemoveMessageEvent(const std::string& replyType) {
  auto it = handlers_.find(replyType);
  if (it == handlers_.end()) {
    engine::Debug::LogError("找不到key");
    return;
  }
  // Empties the chain but keeps the key, so removing the same type twice logs no error. Dispatch
  // treats an empty chain like a missing one.
  it->second.clear();
}

size_t ReplyDispatcher::HandlerCount(const std::string& replyType) const {
  auto it = handlers_.find(replyType);
  return it == handlers_.end() ? 0 : it->second.size();
}

void ReplyDispatcher::Clear() { handlers_.clear(); }

bool ReplyDispatcher::DispatchOne(RedPacketMessageBuffer& buffer) {
  if (!buffer.HasBufferedMessage()) return false;
  Dispatch(buffer.GetBufferedMessage());
  return true;
}

void ReplyDispatcher::Dispatch(const RedPacketMessage& message) {
  engine::Debug::Log("收到服务器消息" + message.Type);
  if (debugLog) engine::Debug::Log("收到服务器消息" + MaskedReplyText(message.Payload));
  // A payload containing TIPS counts as a refusal: it is logged and never parsed, so no handler
  // sees it.
  if (message.Payload.find("TIPS") != std::string::npos) {
    engine::Debug::LogError("[RedPacket] server refused " + message.Type + ": " + MaskedReplyText(message.Payload));
    return;
  }
  try {
    std::string error;
    std::unique_ptr<GCBase> record = GCBase::Parse(message.Type, message.Payload, &error);
    if (!record) throw std::runtime_error(error);
    auto it = handlers_.find(message.Type);
    // Checked only after parsing, so a malformed reply is logged even when nobody handles its
    // type.
    if (it == handlers_.end() || it->second.empty()) return;
    // A handler may register new handlers for this class: run the chain as it was.
    std::vector<ReplyHandler> chain = it->second;
    // The record dies when this block ends, so a handler must not keep a reference to it. If one
    // throws, the rest of the chain is skipped.
    for (ReplyHandler& handler : chain) handler(*record);
  } catch (const std::exception& e) {
    engine::Debug::LogError("捕获到消息错误,类型为:" + message.Type);
    engine::Debug::LogError(e.what());
  }
}

}  // namespace quvi::cashRedPacket

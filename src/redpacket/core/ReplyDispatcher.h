#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketMessageBuffer.h"

namespace quvi::cashRedPacket {

// The reply-handler table keyed by reply-class name, and the step that takes
// one queued reply, builds its record and calls the handlers. The hub's reply
// pump runs DispatchOne once per frame.
class ReplyDispatcher {
 public:
  static ReplyDispatcher& Instance();

  // A new name adds an entry; an existing one is replaced by `handler`, or,
  // with `canMulti`, extended so earlier handlers run first.
  void AddMessageEvent(const std::string& replyType, ReplyHandler handler, bool canMulti);
  void RemoveMessageEvent(const std::string& replyType);
  size_t HandlerCount(const std::string& replyType) const;
  void Clear();

  // Takes at most one message from `buffer` and dispatches it. Returns false
  // when the queue was empty.
  bool DispatchOne(RedPacketMessageBuffer& buffer);
  // Dispatches one message already taken from the queue.
  void Dispatch(const RedPacketMessage& message);

  // Log the reply texts (with secrets masked); off by default.
  bool debugLog = false;

 private:
  std::map<std::string, std::vector<ReplyHandler>> handlers_;
};

// A secret shortened for logs: its first four characters and its length.
std::string MaskSecret(const std::string& secret);

}  // namespace quvi::cashRedPacket

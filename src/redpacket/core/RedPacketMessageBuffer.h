#pragma once
#include <deque>
#include <mutex>
#include <string>

namespace quvi::cashRedPacket {

// One received reply: the reply-class name of its request and the decoded text.
struct RedPacketMessage {
  std::string Type;
  std::string Payload;  // UTF-8 JSON text
};

// First-in first-out queue of replies, guarded by a lock; one reply body is
// always exactly one message.
class RedPacketMessageBuffer {
 public:
  // Queues `bytes` as one message; nothing for an empty body.
  void DecodeMsg(std::string bytes, const std::string& replyType);
  bool HasBufferedMessage() const;
  // The oldest message; only after HasBufferedMessage returned true.
  RedPacketMessage GetBufferedMessage();
  size_t Count() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<RedPacketMessage> messageQueue_;
};

}  // namespace quvi::cashRedPacket

/*
 * Holds reply texts in arrival order between the network code that adds them and the pump that
 * takes them. Each method takes the lock by itself, so a count may be out of date once returned.
 */
#include "redpacket/core/RedPacketMessageBuffer.h"

namespace quvi::cashRedPacket {

void RedPacketMessageBuffer::DecodeMsg(std::string bytes, const std::string& replyType) {
  if (bytes.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  messageQueue_.push_back({replyType, std::move(bytes)});
}

bool RedPacketMessageBuffer::HasBufferedMessage() const { return Count() > 0; }

RedPacketMessage RedPacketMessageBuffer::GetBufferedMessage() {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty queue gives a message with empty Type and Payload.
  if (messageQueue_.empty()) return {};
  RedPacketMessage message = std::move(messageQueue_.front());
  messageQueue_.pop_front();
  return message;
}

size_t RedPacketMessageBuffer::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messageQueue_.size();
}

void RedPacketMessageBuffer::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  messageQueue_.clear();
}

}  // namespace quvi::cashRedPacket

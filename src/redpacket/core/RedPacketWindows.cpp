#include "redpacket/core/RedPacketWindows.h"

#include "platform/core/Log.h"

namespace quvi::cashRedPacket {
namespace {

// Returned by reference so that Install() can write the pointer Current() reads; being a
// function-local static, it is ready even for start-up code in other files.
RedPacketWindows*& Installed() {
  static RedPacketWindows* windows = nullptr;
  return windows;
}

}  // namespace

RedPacketWindows& RedPacketWindows::Current() {
  static UnbuiltRedPacketWindows standIn;
  RedPacketWindows* windows = Installed();
  return windows ? *windows : standIn;
}

void RedPacketWindows::Install(RedPacketWindows* windows) { Installed() = windows; }

bool UnbuiltRedPacketWindows::Open(const std::string& windowClass, const std::any&) {
  engine::Debug::Log("[RedPacket] window class " + windowClass + " is not built yet; skipped");
  return false;
}

void UnbuiltRedPacketWindows::OpenQueue(std::vector<Entry> entries) {
  for (const Entry& entry : entries) Open(entry.first, entry.second);
}

int UnbuiltRedPacketWindows::AddOpenAction(OpenAction action) {
  // The stored id is the one returned; the counter only grows, so a removed id is not handed out
  // again.
  actions_.emplace_back(nextId_, std::move(action));
  return nextId_++;
}

void UnbuiltRedPacketWindows::RemoveOpenAction(int id) {
  std::erase_if(actions_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace quvi::cashRedPacket

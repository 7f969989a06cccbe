#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/ui/GameUIManager.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

// The red-packet core's window access over the framework's window manager:
// classes are opened by their registered name with the core's parameter
// record wrapped in a RedPacketWindowParam. A class that is not built (not
// registered) is logged and skipped. Installed for the whole run at start.
class RedPacketWindowManager : public RedPacketWindows {
 public:
  static RedPacketWindowManager& Instance();

  bool Open(const std::string& windowClass, const std::any& parameter) override;
  void Close(const std::string& windowClass) override;
  bool IsOpen(const std::string& windowClass) const override;
  void RefreshAllData() override;
  void OpenQueue(std::vector<Entry> entries) override;
  int AddOpenAction(OpenAction action) override;
  void RemoveOpenAction(int id) override;

  static bool IsBuilt(const std::string& windowClass);

 private:
  std::map<int, framework::GameUIManager::WindowListener> listeners_;
  int nextId_ = 1;
};

}  // namespace quvi::cashRedPacket

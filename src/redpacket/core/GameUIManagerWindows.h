#pragma once
#include <any>
#include <memory>
#include <string>

#include "framework/ui/UIOpenWindowParameterBase.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

// A red-packet parameter record carried to a window of the window manager;
// the window takes it out with std::any_cast.
class AnyWindowParameter : public framework::UIOpenWindowParameterBase {
 public:
  explicit AnyWindowParameter(std::any value) : value(std::move(value)) {}
  std::any value;
};

// The red-packet windows through the framework's window manager, by
// registered class name. A class the registry does not know is logged by the
// manager and nothing opens.
class GameUIManagerWindows : public RedPacketWindows {
 public:
  bool Open(const std::string& windowClass, const std::any& parameter) override;
  void Close(const std::string& windowClass) override;
  bool IsOpen(const std::string& windowClass) const override;
  void RefreshAllData() override;
  void OpenQueue(std::vector<Entry> entries) override;
  int AddOpenAction(OpenAction action) override;
  void RemoveOpenAction(int id) override;

  // The record a window was opened with: the manager's own parameter when
  // the caller passed one, else the red-packet record wrapped.
  static std::shared_ptr<framework::UIOpenWindowParameterBase> ToParameter(const std::any& parameter);

 private:
  struct Action {
    int id;
    std::shared_ptr<OpenAction> action;
  };
  std::vector<Action> actions_;
  int nextId_ = 1;
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <string>

#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class GCNewLogin;
class Red2GoalTipWindowCtrl;

// How many red packets are still needed before a withdrawal (strategy B).
class Red2GoalTipWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;
  static std::string GoalText(const GCNewLogin* account, bool haveCanCashTiers);
  Red2GoalTipWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket

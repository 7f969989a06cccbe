#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2BindWXWindowCtrl;

// Asks the player to bind WeChat before withdrawing; stays open until the
// hub closes it after a successful login, or the player closes it.
class Red2BindWXWindow : public framework::WindowBase {
 public:
  static constexpr const char* kLoginState = "pxrn";

  void OnLoadSuccess() override;
  static void OnBind();

  Red2BindWXWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket

#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red6ADHelpWindowCtrl;

// A hint that offers one more video packet (a bubble gate). However it
// closes, the multiplier icon starts its countdown.
class Red6ADHelpWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;
  Red6ADHelpWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket

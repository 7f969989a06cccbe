#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red6AddCashNumWindowCtrl;

// The notice after the extra-withdrawal claim; closing it brings the
// extra-withdrawal window back once the notice has scaled away.
class Red6AddCashNumWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  Red6AddCashNumWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket

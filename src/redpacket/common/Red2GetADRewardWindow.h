#pragma once
#include <string>

#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2GetADRewardWindowCtrl;

// The bonus a doubling video added; closes itself 2 s after opening, in real
// time, so a paused game does not keep it up.
class Red2GetADRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;
  static std::string TipsText(const std::string& strategy);
  static constexpr float kLifeSeconds = 2;
  Red2GetADRewardWindowCtrl* ctrl = nullptr;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket

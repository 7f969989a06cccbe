#pragma once
#include <functional>
#include <memory>

#include "framework/ui/WindowBase.h"
#include "redpacket/core/CGBubbleRed.h"

namespace quvi::cashRedPacket {

class Red2OpenBoxWindowCtrl;

// The treasure box of the box bubble: every tap fills the bar by up to 0.3,
// the bar drains by 0.4 a second, and the first tap that takes it above full
// opens the box with the server's reward.
class Red2OpenBoxWindow : public framework::WindowBase {
 public:
  static constexpr float kDecayPerSecond = 0.4f;
  static constexpr float kMaxTapGain = 0.3f;

  void OnLoadSuccess() override;
  void OnClose() override;

  void Tap();
  void Decay(float dt);
  // What the box's reply does (also once the window is gone).
  static void ReceiveBox(const GCBubbleRed& reply);

  bool isStart = true;
  bool isRequest = false;
  bool isOpen = false;
  float currProgress = 0;
  // What a tap adds, drawn from 0 to kMaxTapGain (tests inject their own).
  std::function<float()> tapDraw;
  Red2OpenBoxWindowCtrl* ctrl = nullptr;

 private:
  void ShowProgress();
  void OnReply(const GCBubbleRed& reply);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket

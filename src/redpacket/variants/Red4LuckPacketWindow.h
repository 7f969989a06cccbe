#pragma once
#include <memory>

#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "redpacket/core/Red4LuckPacketParams.h"

namespace quvi::cashRedPacket {

class GCGamePass;
class Red4LuckPacketWindowCtrl;

// Strategy D's lucky packet after a level: the pass is reported to the server
// only once the player has watched a video, and its reward shows in the
// strategy's reward popup. A failed report lets the packet be opened again.
class Red4LuckPacketWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;

  // The open step: the video, then the level-pass report.
  void Open();
  // The report's reply; also pays when the packet was closed meanwhile.
  static void ReceiveGamePass(GCGamePass& reply);

  Red4LuckPacketParams red4LuckPacketParams;
  bool hasParams = false;
  bool isHaveOpen = false;
  bool isHaveSend = false;
  Red4LuckPacketWindowCtrl* ctrl = nullptr;

 private:
  engine::Routine ShowCloseLater();
  void SendReport();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket

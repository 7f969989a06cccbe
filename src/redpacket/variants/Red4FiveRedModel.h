#pragma once
#include "platform/core/Ref.h"
#include "redpacket/core/InFlightGuard.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
class Text;
}

namespace quvi::cashRedPacket {

class GCRed2GetTaskReward;

// Strategy D's daily red packet: a few packets a day, each opened by a
// rewarded video and paid through the strategy's reward popup.
class Red4FiveRedModel : public RedPacketModel {
 public:
  static constexpr int kClaimType = 6;

  engine::Ref<engine::Text> remainCount;
  // A claim is under way (from the video's close to its reply or failure).
  bool isRequsetMsg = false;

  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;

  static std::string RemainText(int count) { return "剩余" + std::to_string(count) + "次"; }
  // The claim after the video; its reply pays even if the icon is gone.
  void SendClaim();
  static void ReceiveClaim(GCRed2GetTaskReward& reply);

  static void DescribeFields(engine::FieldTable<Red4FiveRedModel>& f);
};

}  // namespace quvi::cashRedPacket

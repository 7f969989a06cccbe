#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

enum class Red2RedPointType;

// Strategy D's sign-in entry: shown while the seven-day list or the ten-day
// track still has something to do; opens the sign-in window.
class Red4SignModel : public RedPacketModel {
 public:
  static bool IsOpen();
  // Something is left to do on either sign-in today or later.
  static bool HasWorkLeft();

  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override { return IsOpen(); }
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  static void DescribeFields(engine::FieldTable<Red4SignModel>& f);

 private:
  void OnBadge(const Red2RedPointType& type, const int& count);
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/events/IRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

// The money bar of the head-up layouts: the balance (tickets in yuan for
// strategy F) counting to each new value over 1.5 s, the player's head
// picture, an optional cash hint, the landing point of the flying coins and
// the way to the withdrawal window.
class Red2CashTopPlane : public RedPacketModel {
 public:
  static constexpr float kCountSeconds = 1.5f;

  Red2CashTopPlane() { wantsUpdate_ = true; }

  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::Image> headIcon;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::GameObject> cashTipsObj;
  engine::Ref<engine::Text> cashTipsText;
  bool isShowCashTips = false;

  float currMoney = 0;
  float endMoney = 0;
  float avgAddMoney = 0;
  bool isStartRefreshMoneyAnim = false;
  bool isInit = false;

  // The money bars now visible, newest last.
  static std::vector<engine::Ref<Red2CashTopPlane>>& InstanceList();
  // Where the flying coins land.
  engine::RectTransform* GetRedMoveEndPoint() const { return transform(); }

  bool isOpen() const override { return true; }
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  void RefreshMoney();
  void RefreshTicket();
  void RefreshHeadIcon();
  void RefreshCashTips(const std::string& tips);
  // Whether the hint shows for a text under the stored strategy.
  static bool ShowsCashTips(bool isShowCashTips, const std::string& letter, const std::string& tips);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void DescribeFields(engine::FieldTable<Red2CashTopPlane>& f);

 private:
  void CountTo(float target, int decimals);
  void Show(float value, int decimals);
  int decimals_ = 2;
  std::vector<std::unique_ptr<framework::IRelease>> subscriptions_;
};

}  // namespace quvi::cashRedPacket

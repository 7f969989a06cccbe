#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/events/IRelease.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

// The gold bar of the head-up layouts where gold exists (strategy B with
// gold switched on): the gold balance counting to each new value over 1.5 s,
// the landing point of the flying gold and the way to the withdrawal window.
class Red2GoldTopPlane : public RedPacketModel {
 public:
  static constexpr double kCountSeconds = 1.5;

  Red2GoldTopPlane() { wantsUpdate_ = true; }

  engine::Ref<engine::Text> goldText;

  double currGold = 0;  // shown value, fractions kept while counting
  int64_t endGold = 0;
  double avgAddGold = 0;  // gold per second
  bool isStartRefreshMoneyAnim = false;

  // The gold bars now visible, newest last.
  static std::vector<engine::Ref<Red2GoldTopPlane>>& InstanceList();
  engine::RectTransform* GetRedMoveEndPoint() const { return transform(); }

  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  void RefreshGold();
  // The gold the bar counts to.
  static int64_t TargetGold();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void DescribeFields(engine::FieldTable<Red2GoldTopPlane>& f);

 private:
  void Show();
  std::unique_ptr<framework::IRelease> goldSubscription_;
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "redpacket/core/CGSignTrigger.h"
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

class GCDoubleReward;
class Red2SignListItem;
class Red2SignTipItem;
class Red2SignWindowCtrl;

// The seven-day sign-in: signs for today when opened (once a day), shows the
// seven days and offers to double today's reward with a rewarded video.
class Red2SignWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnClose() override;

  // Texts of the window for an account and a reply.
  static std::string SevenDaysText(double seventhReward);
  static std::string ProgressText(int cumulateSignCount);
  static std::string SuccessText(int cumulateSignCount);
  static std::string RewardText(double money);

  // The account work of a sign reply, done even when the window has closed.
  static void StoreSignReply(const GCSignTrigger& reply);

  Red2SignWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red2SignTipItem>> tipItems;
  std::vector<engine::Ref<Red2SignListItem>> dayItems;
  std::optional<GCSignTrigger> gcSignTrigger;
  bool doubled = false;

 private:
  void RefreshTips();
  void OnSignReply(const GCSignTrigger& reply);
  void Double();
  void OnDoubleReply(const GCDoubleReward& reply);
  InFlightGuard doubling_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket

/*
 * Lets the player claim a daily packet by way of a rewarded video. A tap checks the remaining
 * count, the closing video leads to SendClaim, and the router brings the answer to the static
 * ReceiveClaim. That method works on the current account and the list of live icons instead of a
 * single icon, so a reply is stored even when the icon that asked is gone. isRequsetMsg marks a
 * claim in flight.
 */
#include "redpacket/variants/Red4FiveRedModel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4FiveRedModel);

namespace {
// Icons still on screen, so a reply can show its new count on each of them.
std::vector<engine::Ref<Red4FiveRedModel>>& Icons() {
  static std::vector<engine::Ref<Red4FiveRedModel>> icons;
  // Pruned on every access, so callers can use the entries without checking them for null.
  std::erase_if(icons, [](const engine::Ref<Red4FiveRedModel>& r) { return !r; });
  return icons;
}
}  // namespace

void Red4FiveRedModel::DescribeFields(engine::FieldTable<Red4FiveRedModel>& f) {
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red4FiveRedModel::*>(&RedPacketModel::mainBtn))
      .Field("remainCount", &Red4FiveRedModel::remainCount);
}

bool Red4FiveRedModel::isOpen() const { return RedPacketGlobalConfig::redPacketConfig().red4_isOpenDailyRed; }

void Red4FiveRedModel::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  auto& icons = Icons();
  // A refresh can run many times; the search keeps each icon in the list once.
  if (std::find(icons.begin(), icons.end(), engine::Ref<Red4FiveRedModel>(this)) == icons.end())
    icons.emplace_back(this);
  auto account = GCNewLogin::Current();
  if (remainCount) remainCount->SetText(RemainText(account ? account->surplusDailyRedCount : 0));
}

void Red4FiveRedModel::MainBtnClickAction() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red4FiveRedPlaneClick");
  auto account = GCNewLogin::Current();
  // A missing account is treated like a remaining count of 0.
  if (!account || account->surplusDailyRedCount <= 0) {
    RedPacketGlobalConfig::ShowTips("今日已领完，请明日再来");
    return;
  }
  // The flag is raised in SendClaim, after the video closes, and not at the tap, so SendClaim
  // checks it again.
  if (isRequsetMsg) return;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [self = engine::Ref<Red4FiveRedModel>(this)](const std::string&, const ads::AdInfo*) {
    if (auto* s = self.get())
      s->SendClaim();
    else  // The icon went while the video played: the watched video still claims.
      Red2TaskRewardRouter::Send(kClaimType, 0, &Red4FiveRedModel::ReceiveClaim);
  };
  RedPacketGlobalConfig::ShowRewardAD("Red4FiveRedOpenClick", listener, true, true);
}

void Red4FiveRedModel::SendClaim() {
  if (isRequsetMsg) return;
  isRequsetMsg = true;
  engine::Ref<Red4FiveRedModel> self(this);
  // The callback passed last clears the flag on this icon alone, if it still exists, whereas
  // ReceiveClaim clears it on every live icon.
  Red2TaskRewardRouter::Send(kClaimType, 0, &Red4FiveRedModel::ReceiveClaim, [self] {
    if (auto* s = self.get()) s->isRequsetMsg = false;
  });
}

void Red4FiveRedModel::ReceiveClaim(GCRed2GetTaskReward& reply) {
  // A reply of another type leaves the flags and the account untouched.
  if (reply.type != kClaimType) return;
  // Cleared before the result is looked at, so a refused claim can be tried again too.
  for (auto& icon : Icons()) icon->isRequsetMsg = false;
  // A refused claim carries no balance: storing its empty fields would zero the wallet.
  if (!reply.result) {
    engine::Debug::LogWarning("[RedPacket] daily red packet refused by the server; balance kept");
    if (!reply.tip.empty()) RedPacketGlobalConfig::ShowTips(reply.tip);
    return;
  }
  auto account = GCNewLogin::Current();
  if (!account) {
    engine::Debug::LogWarning("[RedPacket] daily red packet reply without an account; nothing stored");
    return;
  }
  // The account is updated before the icons because the loop below reads the stored count: a reply
  // of 2 shows 2 on each live icon.
  account->surplusDailyRedCount = reply.surplusDailyRedCount;
  account->SetCurrentMoney(reply.currentMoney, false);
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), 0, DoubleRewardType::None, 0, nullptr, false);
  for (auto& icon : Icons())
    if (icon->remainCount) icon->remainCount->SetText(RemainText(account->surplusDailyRedCount));
}

}  // namespace quvi::cashRedPacket

/*
 * Signs the account in for today and shows the outcome. Loading collects the cells, wires the
 * buttons and, if today is unsigned, sends the sign request. Its reply first goes to the account
 * through StoreSignReply and then, if the window has not closed meanwhile, to the cells and the
 * success plane. From there the player can start a rewarded ad whose close sends the doubling
 * request. Replies can outlive the window, so the account work runs first and the window work
 * depends on alive_.
 */
#include "redpacket/common/Red2SignWindow.h"

#include "ads/AdShowListener.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2NativeAdSlot.h"
#include "redpacket/common/Red2NumberText.h"
#include "redpacket/common/Red2SignListItem.h"
#include "redpacket/common/Red2SignWindowCtrl.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2SignWindow);

namespace {

constexpr int kTimeoutMs = 5000;

// A missing newSignPage becomes an empty list, so callers need no check of their own.
std::vector<NewSignTemplate> SignRows() {
  return GCInitModel::gcInitModel().newSignPage.value_or(std::vector<NewSignTemplate>{});
}

// The index counts from zero: index 6 is the seventh day. A day without a row reads 0 instead of
// running past the end.
double RewardOfDay(const std::vector<NewSignTemplate>& rows, size_t index) {
  return index < rows.size() ? rows[index].rewardNum : 0.0;
}

}  // namespace

std::string Red2SignWindow::SevenDaysText(double seventhReward) {
  return "连续签到7天，可提现" + Red2NumberText::General(seventhReward) + "元";
}

std::string Red2SignWindow::ProgressText(int cumulateSignCount) {
  return "已经连续签到" + std::to_string(cumulateSignCount) + "天";
}

std::string Red2SignWindow::SuccessText(int cumulateSignCount) {
  return "已签到<color=#FF0000>" + std::to_string(cumulateSignCount) +
         "</color>天,连续签到<color=#FF0000>7</color>天有惊喜";
}

std::string Red2SignWindow::RewardText(double money) { return "+" + Red2TextFormat::Money2(money) + "元"; }

// Touches no window member, so a reply arriving after the close can still run it.
void Red2SignWindow::StoreSignReply(const GCSignTrigger& reply) {
  auto account = GCNewLogin::Current();
  if (!account) {
    engine::Debug::LogWarning("[RedPacket] sign reply without an account; nothing stored");
    return;
  }
  account->hadSign = reply.hadSign;
  // hadSign must be stored before this event, because Red2SignPlane answers it by reading hadSign
  // to show or hide its hand.
  GlobalRedPacketManager::guideEvent().BroadCastEvent(GuideType::SignGuide);
  account->cumulateSignCount = reply.cumulateSignCount;
  account->SetCurrentMoney(reply.currentMoney, true);
}

void Red2SignWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2SignWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->signSuccessPlane) ctrl->signSuccessPlane->SetActive(false);
  // The order in which the cells are found decides their day: the first becomes day 1, and later
  // code relies on the position in dayItems and tipItems.
  if (ctrl->signListParent)
    for (auto* item : ctrl->signListParent->gameObject()->GetComponentsInChildren<Red2SignListItem>(true))
      dayItems.emplace_back(item);
  if (ctrl->signTipListParent)
    for (auto* item : ctrl->signTipListParent->gameObject()->GetComponentsInChildren<Red2SignTipItem>(true))
      tipItems.emplace_back(item);
  if (ctrl->multiBg)
    engine::DOScale(ctrl->multiBg.get(), 1.2f, 0.5f)->SetEase(engine::Ease::OutBack)->SetLoops(-1, engine::LoopType::Yoyo);
  if (ctrl->backBtn)
    ctrl->backBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red2SignWindow>(); });
  if (ctrl->doubleSignBtn) ctrl->doubleSignBtn->onClick.AddListener([this] { Double(); });
  if (ctrl->signSuccessCloseBtn)
    ctrl->signSuccessCloseBtn->onClick.AddListener([this] {
      if (ctrl && ctrl->signSuccessPlane) ctrl->signSuccessPlane->SetActive(false);
    });
  auto account = GCNewLogin::Current();
  // An account already signed today sends nothing, so no sign reply comes, the success plane stays
  // hidden and Double has nothing to double.
  if (account && !account->hadSign) {
    auto request = std::make_shared<CGSignTrigger>();
    std::weak_ptr<bool> alive = alive_;
    request->OnReply<GCSignTrigger>([this, alive](GCSignTrigger& reply) {
      // The balance and sign state are stored before the alive check; only the display depends on
      // the window. RefreshTips, called from OnSignReply, also needs the account to be up to date
      // by then.
      StoreSignReply(reply);
      if (alive.lock()) OnSignReply(reply);
    });
    request->SendMessage(kTimeoutMs);
  }
  Red2NativeAdSlot::Show(ctrl->adRect.get(), "SignWindow");
}

void Red2SignWindow::RefreshData() {
  if (!ctrl) return;
  const std::vector<NewSignTemplate> rows = SignRows();
  if (ctrl->signSevenTips) ctrl->signSevenTips->SetText(SevenDaysText(RewardOfDay(rows, 6)));
  RefreshTips();
  // Until a sign reply of this window arrives the day cells show the stored
  // account, so a window opened after today's sign reads like the tips.
  if (gcSignTrigger) return;
  auto account = GCNewLogin::Current();
  const int signedDays = account ? account->cumulateSignCount : 0;
  // With three signed days, indexes 0, 1 and 2 are below 3, so days 1 to 3 show as signed and day
  // 4 does not.
  for (size_t i = 0; i < dayItems.size(); ++i)
    if (dayItems[i]) dayItems[i]->Show(int(i) + 1, RewardOfDay(rows, i), int(i) < signedDays);
}

// Reads the stored account and not the reply, so after a sign it has to run once StoreSignReply
// has written the new count.
void Red2SignWindow::RefreshTips() {
  if (!ctrl) return;
  auto account = GCNewLogin::Current();
  const int signedDays = account ? account->cumulateSignCount : 0;
  const std::vector<NewSignTemplate> rows = SignRows();
  for (size_t i = 0; i < tipItems.size(); ++i)
    if (tipItems[i]) tipItems[i]->Show(int(i) + 1, RewardOfDay(rows, i), int(i) < signedDays);
  if (ctrl->signProgressTips) ctrl->signProgressTips->SetText(ProgressText(signedDays));
}

void Red2SignWindow::OnSignReply(const GCSignTrigger& reply) {
  if (!ctrl) return;
  // Keeping the reply allows Double to run and stops RefreshData from drawing the day cells from
  // the account again.
  gcSignTrigger = reply;
  const std::vector<NewSignTemplate> rows = SignRows();
  for (size_t i = 0; i < dayItems.size(); ++i)
    if (dayItems[i]) dayItems[i]->Show(int(i) + 1, RewardOfDay(rows, i), int(i) < reply.cumulateSignCount);
  if (ctrl->signSuccessPlane) ctrl->signSuccessPlane->SetActive(true);
  if (ctrl->doubleSignBtn) ctrl->doubleSignBtn->gameObject()->SetActive(!doubled);
  if (ctrl->signRewardText) ctrl->signRewardText->SetText(RewardText(reply.redMoney));
  if (ctrl->signSuccessTips) ctrl->signSuccessTips->SetText(SuccessText(reply.cumulateSignCount));
  RefreshTips();
  Red2NativeAdSlot::Hide();
}

// The guard is taken at the press and held through the ad and the request. The ad's error
// callback, the doubling reply and a ShowRewardAD that returns false each end it, so the player
// can try again after an ad that failed or never started.
void Red2SignWindow::Double() {
  // Doubling belongs to this window's own sign reply, and pays once.
  if (!gcSignTrigger || doubled || !doubling_.TryBegin()) return;
  auto listener = std::make_shared<ads::AdShowListener>();
  std::weak_ptr<bool> alive = alive_;
  InFlightGuard guard = doubling_;
  listener->onCloseListener = [this, alive, guard](const std::string&, const ads::AdInfo*) {
    auto request = std::make_shared<CGDoubleReward>(DoubleRewardType::Sign);
    request->OnReply<GCDoubleReward>([this, alive, guard](GCDoubleReward& reply) mutable {
      guard.End();
      // The new balance is stored even if the window closed while the request was out.
      if (auto account = GCNewLogin::Current()) account->SetCurrentMoney(reply.currentMoney, true);
      if (alive.lock()) OnDoubleReply(reply);
    });
    guard.Arm(*request);
    request->SendMessage(kTimeoutMs);
  };
  listener->onErrorListener = [guard](const std::string&, const std::string&) mutable { guard.End(); };
  if (!RedPacketGlobalConfig::ShowRewardAD("DoubleSignReward", listener, true, true)) doubling_.End();
}

// The text shows the sign reward plus the amount of this reply: 0.5 and 0.5 pass 1.0 to
// RewardText. Setting doubled first blocks another doubling even when there are no controls to
// update.
void Red2SignWindow::OnDoubleReply(const GCDoubleReward& reply) {
  doubled = true;
  if (!ctrl) return;
  const double first = gcSignTrigger ? gcSignTrigger->redMoney : 0.0;
  if (ctrl->signRewardText) ctrl->signRewardText->SetText(RewardText(first + reply.GetRewardNum()));
  if (ctrl->doubleSignBtn) ctrl->doubleSignBtn->gameObject()->SetActive(false);
}

void Red2SignWindow::OnClose() {
  *alive_ = false;
  // Replacing the pointer frees the old flag, so weak pointers taken before the close no longer
  // lock and their replies skip the window. Callbacks made from now on hold the new flag.
  alive_ = std::make_shared<bool>(true);
  Red2NativeAdSlot::Hide();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket

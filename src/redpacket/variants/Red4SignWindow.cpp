/*
 * Runs the sign-in window with its seven-day and ten-day tracks. On either track a click shows a
 * rewarded video, the video's close callback sends the sign message, and the callback passed with
 * that message redraws the track. Progress lives in the current account and the hub's cash-out
 * flag, and each redraw reads it afresh; the window keeps only its controls and list items. Once
 * the tenth day is signed, the ten-day button leads on to the draw and the cash-out.
 */
#include "redpacket/variants/Red4SignWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "redpacket/common/Red2ChanceLotteryParams.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGRed4Sign.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4Sign7ListItem.h"
#include "redpacket/variants/Red4SignWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4SignWindow);

namespace {

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

bool TenSignCanCash() {
  auto* hub = GlobalRedPacketManager::Instance();
  return hub && hub->DTenSignCanCash;
}

// Button and label are handled separately, and either may be null.
void Look(engine::Button* button, engine::Text* label, const std::string& sprite, const std::string& text) {
  if (button)
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
  if (label) label->SetText(text);
}

// Runs `then` on the window if it is still the open one.
std::function<void()> OnOpenWindow(void (Red4SignWindow::*then)()) {
  // The window is looked up when the callback runs and is not captured, so one closed during the
  // video or the request is left alone, and one reopened meanwhile is redrawn.
  return [then] {
    if (auto* w = framework::GameUIManager::GetInstance()->GetUI<Red4SignWindow>()) (w->*then)();
  };
}

}  // namespace

// The cases are tested in order. A day not yet signed reads 签到 whatever the count; signed on day 4
// it reads 已签到; signed on day 10 it reads 抽奖 while the draw is unused, then 提现 or 已抽奖 by the
// cash-out flag. signedLook only picks the picture and does not disable the button.
Red4SignWindow::TenDayButton Red4SignWindow::TenDayState(const GCNewLogin& account, bool tenSignCanCash) {
  if (!account.tenDaysHadSign) return {"签到", false};
  if (account.cumulateSignCount != 10) return {"已签到", true};
  if (account.canUseTenSignTurntable) return {"抽奖", false};
  return {tenSignCanCash ? "提现" : "已抽奖", true};
}

std::string Red4SignWindow::TenDayDesc(int cumulateSignCount) {
  // The count fills {0}, so 4 signed days read 4/10天.
  return Red2TextFormat::Fill(
      "<color=#C84228>20元现金</color><size=26>\n连续签到10天可获得提现机会\n已连续签到{0}/10天</size>",
      {std::to_string(cumulateSignCount)});
}

void Red4SignWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  Track("OpenRed4SignWindow");
  ctrl = Ctrl<Red4SignWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red4SignWindow>(); });
  // Cleared so that loading again does not list items twice. Items are gathered in child order,
  // and RefreshSevenDay uses that order as the day index, so the children must be laid out from
  // day one onwards.
  red4Sign7ListItems.clear();
  if (ctrl->sign2ListView)
    for (engine::RectTransform* child : ctrl->sign2ListView->children())
      if (auto* item = child->gameObject()->GetComponent<Red4Sign7ListItem>()) red4Sign7ListItems.emplace_back(item);
  if (ctrl->sign1Btn) ctrl->sign1Btn->onClick.AddListener([this] { TenDayStep(); });
  if (ctrl->sign2Btn) ctrl->sign2Btn->onClick.AddListener([this] { SevenDayStep(); });
}

void Red4SignWindow::RefreshData() {
  RefreshSevenDay();
  RefreshTenDay();
}

void Red4SignWindow::RefreshSevenDay() {
  auto account = GCNewLogin::Current();
  if (!ctrl || !account) return;
  if (account->sevenDaysHadSign)
    Look(ctrl->sign2Btn.get(), ctrl->sign2BtnText.get(), ctrl->haveSignImg, "已签到");
  else
    Look(ctrl->sign2Btn.get(), ctrl->sign2BtnText.get(), ctrl->noSignImg, "签到");
  // Draws at most seven items, and fewer when the list holds fewer.
  for (size_t i = 0; i < red4Sign7ListItems.size() && i < 7; ++i)
    if (red4Sign7ListItems[i]) red4Sign7ListItems[i]->Init(static_cast<int>(i));
}

void Red4SignWindow::RefreshTenDay() {
  auto account = GCNewLogin::Current();
  if (!ctrl || !account) return;
  const TenDayButton state = TenDayState(*account, TenSignCanCash());
  Look(ctrl->sign1Btn.get(), ctrl->sign1BtnText.get(), state.signedLook ? ctrl->haveSignImg : ctrl->noSignImg,
       state.text);
  if (ctrl->sign1Desc) ctrl->sign1Desc->SetText(TenDayDesc(account->cumulateSignCount));
}

void Red4SignWindow::SevenDayStep() {
  Track("Red4SignSevenDaySignClick");
  auto account = GCNewLogin::Current();
  // The click is tracked even when there is no account or today is already signed, but no video is
  // shown.
  if (!account || account->sevenDaysHadSign) return;
  auto listener = std::make_shared<ads::AdShowListener>();
  // Captures nothing from the window, so the sign message is still sent if the window closes
  // during the video.
  listener->onCloseListener = [](const std::string&, const ads::AdInfo*) {
    CGRed4Sign::SendSevenSignMsg(OnOpenWindow(&Red4SignWindow::RefreshSevenDay));
  };
  RedPacketGlobalConfig::ShowRewardAD("Red4SevenDaySignClick", listener, true, true);
}

void Red4SignWindow::TenDayStep() {
  Track("Red4SignTenDaySignClick");
  auto account = GCNewLogin::Current();
  if (!account) return;
  // Signing comes before any tenth-day step, so a click on an unsigned day only starts the video.
  if (!account->tenDaysHadSign) {
    auto listener = std::make_shared<ads::AdShowListener>();
    listener->onCloseListener = [](const std::string&, const ads::AdInfo*) {
      CGRed4Sign::SendTenSignMsg(OnOpenWindow(&Red4SignWindow::RefreshTenDay));
    };
    RedPacketGlobalConfig::ShowRewardAD("Red4TenDaySignClick", listener, true, true);
    return;
  }
  // Signed today but not at ten days: the click has nothing more to do.
  if (account->cumulateSignCount != 10) return;
  // The draw and the cash-out are reached only once isBindWX() is true; until then the click opens
  // the binding window and stops.
  if (!account->isBindWX()) {
    RedPacketWindows::Current().Open("Red2BindWXWindow", std::any());
    return;
  }
  if (account->canUseTenSignTurntable)
    RedPacketWindows::Current().Open("Red2ChanceLotteryWindow", Red2ChanceLotteryParams(2));
  if (TenSignCanCash()) CGWechatCash::SendGetDTenSignCash();
}

}  // namespace quvi::cashRedPacket

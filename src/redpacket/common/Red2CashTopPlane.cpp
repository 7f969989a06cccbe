/*
 * Shows the player's balance as a running number and keeps the list of visible bars. Events for
 * money, tickets, head picture and cash hint are subscribed in OnCreatedAction and lead to the
 * matching refresh method. Both kinds of amount go through CountTo, which either jumps to the
 * value or sets up a count that Update advances frame by frame. The background stays hidden and no
 * count moves until RefreshMainBtnState has run once.
 */
#include "redpacket/common/Red2CashTopPlane.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "redpacket/common/Red2HeadIcon.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2CashTopPlane);

void Red2CashTopPlane::DescribeFields(engine::FieldTable<Red2CashTopPlane>& f) {
  // mainBtn belongs to the base class, so its member pointer is converted to this class's type to
  // fit the table.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red2CashTopPlane::*>(&RedPacketModel::mainBtn))
      .Field("bg", &Red2CashTopPlane::bg)
      .Field("headIcon", &Red2CashTopPlane::headIcon)
      .Field("moneyText", &Red2CashTopPlane::moneyText)
      .Field("cashTipsObj", &Red2CashTopPlane::cashTipsObj)
      .Field("cashTipsText", &Red2CashTopPlane::cashTipsText)
      .Field("isShowCashTips", &Red2CashTopPlane::isShowCashTips);
}

// Returns the one shared list by reference and may shrink it on each call, so iterators must not
// be kept across another call.
std::vector<engine::Ref<Red2CashTopPlane>>& Red2CashTopPlane::InstanceList() {
  static std::vector<engine::Ref<Red2CashTopPlane>> list;
  // Bars destroyed without being hidden first leave no dead entries behind.
  std::erase_if(list, [](const engine::Ref<Red2CashTopPlane>& r) { return !r; });
  return list;
}

void Red2CashTopPlane::OnCreatedAction() {
  if (bg) bg->SetActive(false);
  subscriptions_.push_back(GCNewLogin::currMoneyChange().Subscribe({this, &Red2CashTopPlane::RefreshMoney}));
  subscriptions_.push_back(RedPacketFEvent::CurrTicketChange().Subscribe({this, &Red2CashTopPlane::RefreshTicket}));
  subscriptions_.push_back(
      GlobalRedPacketManager::playerHeadIconChange().Subscribe({this, &Red2CashTopPlane::RefreshHeadIcon}));
  subscriptions_.push_back(
      GlobalRedPacketManager::canCashTipsEvent().Subscribe({this, &Red2CashTopPlane::RefreshCashTips}));
  // Applies the hint the hub already holds, without waiting for the next event.
  if (auto* hub = GlobalRedPacketManager::Instance()) RefreshCashTips(hub->canCashTips);
  RedPacketModel::OnCreatedAction();
}

void Red2CashTopPlane::DestroyAction() {
  // The subscriptions call methods on this object, so they are released before the base class
  // finishes the teardown.
  for (auto& handle : subscriptions_)
    if (handle) handle->Release();
  subscriptions_.clear();
  std::erase_if(InstanceList(), [this](const engine::Ref<Red2CashTopPlane>& r) { return !r || r.get() == this; });
  RedPacketModel::DestroyAction();
}

void Red2CashTopPlane::OnEnable() {
  auto& list = InstanceList();
  // Removing the bar's own entry first prevents duplicates and moves a bar that is enabled again
  // to the end, which keeps the newest last.
  std::erase_if(list, [this](const engine::Ref<Red2CashTopPlane>& r) { return !r || r.get() == this; });
  list.emplace_back(this);
  RedPacketRedMoveManager::RegisterTarget(RedPacketMoveTarget::MoneyBar, GetRedMoveEndPoint());
}

void Red2CashTopPlane::OnDisable() {
  std::erase_if(InstanceList(), [this](const engine::Ref<Red2CashTopPlane>& r) { return !r || r.get() == this; });
  RedPacketRedMoveManager::UnregisterTarget(RedPacketMoveTarget::MoneyBar, GetRedMoveEndPoint());
}

void Red2CashTopPlane::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  if (bg) bg->SetActive(true);
  RefreshHeadIcon();
  if (CGBase::UserStrategy() == "F")
    RefreshTicket();
  else
    RefreshMoney();
  // From here on Update may advance a count; a count started earlier has only been waiting.
  isInit = true;
}

void Red2CashTopPlane::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
}

void Red2CashTopPlane::RefreshHeadIcon() { Red2HeadIcon::Apply(headIcon.get(), Red2HeadIcon::HubPicture()); }

bool Red2CashTopPlane::ShowsCashTips(bool show, const std::string& letter, const std::string& tips) {
  return show && (letter == "C" || letter == "D") && !tips.empty();
}

void Red2CashTopPlane::RefreshCashTips(const std::string& tips) {
  if (cashTipsText) cashTipsText->SetText(tips);
  if (cashTipsObj) cashTipsObj->SetActive(ShowsCashTips(isShowCashTips, CGBase::UserStrategy(), tips));
}

void Red2CashTopPlane::RefreshMoney() {
  if (CGBase::UserStrategy() == "F") return;  // the bar shows tickets there
  CountTo(CGBase::GetPlayerMoney(), 2);
}

void Red2CashTopPlane::RefreshTicket() {
  auto account = GCNewLogin::Current();
  // Without an account the bar shows zero tickets.
  const int tickets = account ? account->currentTicket : 0;
  CountTo(float(RedPacketUtils::ChangeTicketToMoney(tickets)), 3);
}

void Red2CashTopPlane::CountTo(float target, int decimals) {
  // A NaN or infinite target would spread through the speed into currMoney, so it counts as 0.
  if (!std::isfinite(target)) target = 0;
  if (currMoney == 0) {
    // A bar that shows nothing yet (or a real zero) jumps.
    currMoney = endMoney = target;
    isStartRefreshMoneyAnim = false;
    Show(currMoney, decimals);
    return;
  }
  decimals_ = CGBase::UserStrategy() == "F" ? 3 : 2;
  endMoney = target;
  // The speed is fixed per change, whatever its size: from 10 to 13 yuan it is 3 / 1.5 = 2 yuan
  // per second. A falling balance gives a negative speed. A new target during a count starts again
  // from the number now shown.
  avgAddMoney = (target - currMoney) / kCountSeconds;
  isStartRefreshMoneyAnim = true;
}

void Red2CashTopPlane::Update() {
  if (!isInit || !isStartRefreshMoneyAnim) return;
  // Distance and step are compared without sign, so the same test serves rising and falling
  // counts. At 2 yuan per second a 0.1 s frame moves 0.2; with 0.15 left, the count ends instead
  // of overshooting.
  const float step = avgAddMoney * engine::Time::deltaTime();
  // A step that reaches the end within rounding ends the count on time.
  if (std::fabs(currMoney - endMoney) > std::fabs(step) * 1.0001f) {
    currMoney += step;
  } else {
    // Taking the end value itself drops the rounding errors gathered by the added steps. A target
    // equal to the current value also lands here at once, as 0 is not greater than 0.
    currMoney = endMoney;
    isStartRefreshMoneyAnim = false;
  }
  Show(currMoney, decimals_);
}

void Red2CashTopPlane::Show(float value, int decimals) {
  if (!moneyText) return;
  moneyText->SetText((decimals == 3 ? Red2TextFormat::Money3(value) : Red2TextFormat::Money2(value)) + "元");
}

}  // namespace quvi::cashRedPacket

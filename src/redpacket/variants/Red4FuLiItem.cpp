/*
 * Draws one tier row of the welfare list and handles the tap on its cash button. StateOf
 * classifies a row against the current account, and both Init and OnCash rely on it, so the look
 * of a row and its tap follow the same rules. The window calls Init again on each refresh, while
 * OnCash classifies afresh at the tap because the account may have changed since the drawing. A
 * tap that passes the checks sends the withdrawal and refreshes the welfare window from the
 * callback.
 */
#include "redpacket/variants/Red4FuLiItem.h"

#include "framework/ui/GameUIManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4FuLiItem);

void Red4FuLiItem::DescribeFields(engine::FieldTable<Red4FuLiItem>& f) {
  using C = Red4FuLiItem;
  f.Field("levelLimit", &C::levelLimit)
      .Field("cashBtn", &C::cashBtn)
      .Field("cashNum", &C::cashNum)
      .Field("RedPoint", &C::RedPoint)
      .Field("normalStateImg", &C::normalStateImg)
      .Field("haveCashStateImg", &C::haveCashStateImg);
}

Red4FuLiItem::State Red4FuLiItem::StateOf(const DWelfareLevelTemplate& row) {
  const NewCash1Template* tier = GCInitModel::gcInitModel().GetCashPageByNum(row.bonusNum);
  if (!tier) return State::NoTier;
  auto account = GCNewLogin::Current();
  // Checked before the level, so a withdrawn tier stays Withdrawn whatever the level. Without an
  // account the row falls through to TooLow. For row.id 5, welfareLevel 5 gives CanTake and 4
  // gives TooLow.
  if (account && account->checkCashIdList(tier->GetId())) return State::Withdrawn;
  return account && account->welfareLevel >= row.id ? State::CanTake : State::TooLow;
}

void Red4FuLiItem::Init(const DWelfareLevelTemplate& row) {
  dWelfareLevelTemplate = row;
  if (levelLimit) levelLimit->SetText(std::to_string(row.id));
  if (cashBtn) {
    // Init runs on each refresh, so the old listener has to go first; otherwise one tap would call
    // OnCash several times.
    cashBtn->onClick.RemoveAllListeners();
    cashBtn->onClick.AddListener([this] { OnCash(); });
  }
  const State state = StateOf(row);
  auto* image = cashBtn ? cashBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (state == State::NoTier) {
    // A level naming no withdrawal row shows the level without an amount.
    engine::Debug::LogWarning("[RedPacket] welfare level " + std::to_string(row.id) + " names no withdrawal tier " +
                              std::to_string(row.bonusNum));
    if (cashNum) cashNum->SetText("--");
    if (image) image->SetSprite(haveCashStateImg);
    if (RedPoint) RedPoint->SetActive(false);
    return;
  }
  if (state == State::Withdrawn) {
    if (cashNum) cashNum->SetText("已提现");
    if (image) image->SetSprite(haveCashStateImg);
    if (RedPoint) RedPoint->SetActive(false);
    return;
  }
  // Not null here: a failed lookup gives NoTier, which has already returned.
  const NewCash1Template* tier = GCInitModel::gcInitModel().GetCashPageByNum(row.bonusNum);
  if (cashNum) cashNum->SetText("提现" + RedPacketUtils::GetMoneySHow(tier->cashAmount) + "元");
  if (image) image->SetSprite(normalStateImg);
  // A TooLow row keeps the normal sprite and lacks only the badge; its tap names the level
  // required.
  if (RedPoint) RedPoint->SetActive(state == State::CanTake);
}

void Red4FuLiItem::OnCash() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red4FuLiItemGetCashClick");
  const DWelfareLevelTemplate row = dWelfareLevelTemplate;
  switch (StateOf(row)) {
    case State::NoTier:
      return;
    case State::Withdrawn:
      RedPacketGlobalConfig::ShowTips("该档位已提现");
      return;
    case State::TooLow:
      RedPacketGlobalConfig::ShowTips("达到" + std::to_string(row.id) + "等级后方可提现");
      return;
    case State::CanTake:
      break;
  }
  auto account = GCNewLogin::Current();
  // Comes after the state checks, so the player is asked to bind WeChat only for a tier that can
  // be taken.
  if (!account || !account->isBindWX()) {
    RedPacketWindows::Current().Open("Red2BindWXWindow", std::any());
    return;
  }
  const NewCash1Template* tier = GCInitModel::gcInitModel().GetCashPageByNum(row.bonusNum);
  CGWechatCash::SendStaticMsg(tier->GetId(), [] {
    // The window is looked up by name when the callback runs, and no pointer to the row or window
    // is captured, so closing it meanwhile does no harm.
    if (auto* w = framework::GameUIManager::GetInstance()->GetUI("Red4FuLiWindow")) w->RefreshData();
  });
}

}  // namespace quvi::cashRedPacket

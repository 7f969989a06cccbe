/*
 * Drives the sign-in entry button, whose visibility follows the account and the hub and whose
 * click opens the sign-in window. Between creation and destruction it listens for red-point
 * events, so a sign-in event makes it work out its visibility again.
 */
#include "redpacket/variants/Red4SignModel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4SignModel);

void Red4SignModel::DescribeFields(engine::FieldTable<Red4SignModel>& f) {
  // The cast turns the base class's member pointer into one of this class, which the table is
  // typed for.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red4SignModel::*>(&RedPacketModel::mainBtn));
}

bool Red4SignModel::IsOpen() { return RedPacketGlobalConfig::redPacketConfig().red4_isOpenSign; }

// One open condition is enough: with both lists finished and the draw used, the entry still shows
// while the hub allows the ten-day cash-out. Without an account nothing counts as left.
bool Red4SignModel::HasWorkLeft() {
  auto account = GCNewLogin::Current();
  if (!account) return false;
  auto* hub = GlobalRedPacketManager::Instance();
  return !account->tenDaysHadSign || account->cumulateSignCount < 10 || account->canUseTenSignTurntable ||
         !account->sevenDaysHadSign || account->sevenDaySignCount < 7 || (hub && hub->DTenSignCanCash);
}

void Red4SignModel::OnCreatedAction() {
  // The sign replies refresh the badge; the entry decides again with it.
  Red2RedPoint::RedPointEvent().AddEventHandler({this, &Red4SignModel::OnBadge});
  RedPacketModel::OnCreatedAction();
}

void Red4SignModel::DestroyAction() {
  // Uses the same object and method pair that OnCreatedAction added.
  Red2RedPoint::RedPointEvent().RemoveEventHandler({this, &Red4SignModel::OnBadge});
  RedPacketModel::DestroyAction();
}

void Red4SignModel::OnBadge(const Red2RedPointType& type, const int&) {
  if (type == Red2RedPointType::Red4Sign && isLoginSuccess) RefreshMainBtnState();
}

void Red4SignModel::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  // Runs after the base refresh so that this decision is the final one; before login the base
  // result stands.
  if (mainBtn && isLoginSuccess) mainBtn->gameObject()->SetActive(HasWorkLeft());
}

void Red4SignModel::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red4SignWindow", std::any());
}

}  // namespace quvi::cashRedPacket

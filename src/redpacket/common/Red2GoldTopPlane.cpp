/*
 * Keeps a gold balance on screen and counts it to each new value. A gold change event or a button
 * refresh calls RefreshGold, which reads the target and sets a speed; Update then moves currGold
 * by that speed and Show writes it out. While enabled, a bar is also in the shared instance list
 * and registered as a target for the red move manager, so OnEnable and OnDisable must stay a
 * matching pair.
 */
#include "redpacket/common/Red2GoldTopPlane.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2GoldTopPlane);

void Red2GoldTopPlane::DescribeFields(engine::FieldTable<Red2GoldTopPlane>& f) {
  // mainBtn is declared in the base class, so its member pointer is cast to one of this class.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red2GoldTopPlane::*>(&RedPacketModel::mainBtn))
      .Field("goldText", &Red2GoldTopPlane::goldText);
}

std::vector<engine::Ref<Red2GoldTopPlane>>& Red2GoldTopPlane::InstanceList() {
  static std::vector<engine::Ref<Red2GoldTopPlane>> list;
  // Bars destroyed without being hidden first leave no dead entries behind.
  std::erase_if(list, [](const engine::Ref<Red2GoldTopPlane>& r) { return !r; });
  return list;
}

bool Red2GoldTopPlane::isOpen() const { return RedPacketGlobalConfig::HaveGold(); }

void Red2GoldTopPlane::OnCreatedAction() {
  goldSubscription_ = GCNewLogin::currGoldChange().Subscribe({this, &Red2GoldTopPlane::RefreshGold});
  RedPacketModel::OnCreatedAction();
}

void Red2GoldTopPlane::DestroyAction() {
  // Released before the base teardown, so later gold changes do not call into a destroyed bar.
  if (goldSubscription_) goldSubscription_->Release();
  goldSubscription_.reset();
  std::erase_if(InstanceList(), [this](const engine::Ref<Red2GoldTopPlane>& r) { return !r || r.get() == this; });
  RedPacketModel::DestroyAction();
}

void Red2GoldTopPlane::OnEnable() {
  auto& list = InstanceList();
  // Removing this bar before adding it avoids a duplicate and moves a re-enabled bar to the newest
  // place.
  std::erase_if(list, [this](const engine::Ref<Red2GoldTopPlane>& r) { return !r || r.get() == this; });
  list.emplace_back(this);
  RedPacketRedMoveManager::RegisterTarget(RedPacketMoveTarget::GoldBar, GetRedMoveEndPoint());
}

void Red2GoldTopPlane::OnDisable() {
  std::erase_if(InstanceList(), [this](const engine::Ref<Red2GoldTopPlane>& r) { return !r || r.get() == this; });
  RedPacketRedMoveManager::UnregisterTarget(RedPacketMoveTarget::GoldBar, GetRedMoveEndPoint());
}

void Red2GoldTopPlane::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  RefreshGold();
}

void Red2GoldTopPlane::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
}

int64_t Red2GoldTopPlane::TargetGold() {
  // The installed account holds the gold the server last sent; the stored
  // copy is not written when an account is installed, so it may be stale.
  if (auto account = GCNewLogin::Current()) return account->currentGold;
  return CGBase::GetPlayerGold();
}

void Red2GoldTopPlane::RefreshGold() {
  const int64_t target = TargetGold();
  // A shown value of 0 has nothing to count from, so the first balance appears at once.
  if (currGold == 0) {
    currGold = double(target);
    endGold = target;
    isStartRefreshMoneyAnim = false;
    Show();
    return;
  }
  endGold = target;
  // Speed is taken from the value now shown, so a change in the middle of a count starts a fresh
  // 1.5 s: from 100 to 250 gives 100 per second, and a falling balance gives a negative speed.
  avgAddGold = (double(target) - currGold) / kCountSeconds;
  isStartRefreshMoneyAnim = true;
}

void Red2GoldTopPlane::Update() {
  if (!isStartRefreshMoneyAnim) return;
  const double step = avgAddGold * engine::Time::deltaTime();
  // A step that reaches the end within rounding ends the count on time.
  if (std::fabs(currGold - double(endGold)) > std::fabs(step) * 1.0001) {
    currGold += step;
  } else {
    currGold = double(endGold);
    isStartRefreshMoneyAnim = false;
  }
  Show();
}

void Red2GoldTopPlane::Show() {
  if (goldText) goldText->SetText(Red2TextFormat::Whole(currGold));
}

}  // namespace quvi::cashRedPacket

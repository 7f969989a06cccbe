/*
 * Runs the piggy-bank button as a repeating cycle timed by Update: a shake of 1.75 s, a tip with
 * the extra tickets for 3.5 s, then the next shake. RefreshMainBtnState starts it through
 * StartCycle; cycleTime_ holds the place in the cycle, while the tween in showAnim only moves the
 * button. The ticket text also follows ExtraTicketChange from creation to destruction. Enabling
 * and disabling keep the instance list and the coin-flight target in step.
 */
#include "redpacket/variants/Red6PiggyBankIcon.h"

#include <algorithm>
#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6IconRules.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6PiggyBankIcon);

void Red6PiggyBankIcon::DescribeFields(engine::FieldTable<Red6PiggyBankIcon>& f) {
  // mainBtn is inherited, so the cast turns its member pointer into one of this class, to match
  // the table.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6PiggyBankIcon::*>(&RedPacketModel::mainBtn))
      .Field("tipsObj", &Red6PiggyBankIcon::tipsObj)
      .Field("tipsText", &Red6PiggyBankIcon::tipsText);
}

std::vector<engine::Ref<Red6PiggyBankIcon>>& Red6PiggyBankIcon::InstanceList() {
  static std::vector<engine::Ref<Red6PiggyBankIcon>> list;
  // References whose icon is gone are dropped on each call, so don't call this again while
  // iterating over the list.
  std::erase_if(list, [](const engine::Ref<Red6PiggyBankIcon>& r) { return !r; });
  return list;
}

bool Red6PiggyBankIcon::isOpen() const { return Red6IconRules::Config().red6_PiggyBankIcon; }

void Red6PiggyBankIcon::OnCreatedAction() {
  RedPacketModel::OnCreatedAction();
  subscription_ = RedPacketFEvent::ExtraTicketChange().Subscribe({this, &Red6PiggyBankIcon::RefreshTipsText});
}

void Red6PiggyBankIcon::DestroyAction() {
  RedPacketModel::DestroyAction();
  // The subscription was made with this icon's pointer, so it has to end before the icon does.
  if (subscription_) subscription_->Release();
  subscription_.reset();
  if (showAnim) showAnim->Kill();
}

void Red6PiggyBankIcon::OnEnable() {
  InstanceList().emplace_back(this);
  RedPacketRedMoveManager::RegisterTarget(RedPacketMoveTarget::PiggyBank, transform());
}

void Red6PiggyBankIcon::OnDisable() {
  std::erase_if(InstanceList(), [this](const engine::Ref<Red6PiggyBankIcon>& r) { return r.get() == this; });
  RedPacketRedMoveManager::UnregisterTarget(RedPacketMoveTarget::PiggyBank, transform());
}

void Red6PiggyBankIcon::RefreshTipsText() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (tipsText) tipsText->SetText(account ? account->GetShowExtraTicket() : "0");
}

void Red6PiggyBankIcon::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  if (tipsObj) tipsObj->SetActive(false);
  StartCycle();
}

void Red6PiggyBankIcon::StartCycle() {
  // One cycle per icon: a relogin restarts it rather than adding a second.
  if (showAnim) showAnim->Kill();
  cycling_ = true;
  cycleTime_ = 0;
  PlayShake();
}

void Red6PiggyBankIcon::PlayShake() {
  if (!mainBtn) return;
  engine::RectTransform* button = mainBtn->transform();
  // A killed shake can leave the button tilted or enlarged, so each shake starts from rest.
  button->SetLocalRotation(0);
  button->SetLocalScale(1);
  showAnim = engine::DOTween::Sequence();
  for (int step = 0; step < 6; ++step) {
    // With animEuler 20 the steps turn to -10, 10, -10, 10, -10 and 10 degrees; the last one also
    // grows the button to 1.1.
    const float degrees = animEuler * (step % 2 == 0 ? -0.5f : 0.5f);
    showAnim->Append(engine::DORotate(button, degrees, animTime));
    if (step == 5) showAnim->Join(engine::DOScale(button, 1.1f, animTime));
  }
  showAnim->Append(engine::DORotate(button, 0, animTime));
  showAnim->Join(engine::DOScale(button, 1.0f, animTime));
}

void Red6PiggyBankIcon::Update() {
  if (!cycling_) return;
  const float before = cycleTime_;
  cycleTime_ += engine::Time::deltaTime();
  // True just in the frame that crosses 1.75 s, so the tip is filled and shown once per cycle.
  if (before < kShakeSeconds && cycleTime_ >= kShakeSeconds) {
    RefreshTipsText();
    if (tipsObj) tipsObj->SetActive(true);
  }
  // At 1.75 + 3.5 = 5.25 s the tip goes and the next shake begins.
  if (cycleTime_ >= kShakeSeconds + kTipsSeconds) {
    if (tipsObj) tipsObj->SetActive(false);
    cycleTime_ = 0;
    PlayShake();
  }
}

void Red6PiggyBankIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6PiggyBankWindow", std::any());
}

}  // namespace quvi::cashRedPacket

/*
 * Runs the 100 draw's entry icon within the RedPacketModel life cycle. RefreshMainBtnState picks
 * between locked, open and closed, and runs again on each Get100Plane count once login has
 * succeeded. A refresh that finds the draw locked sets unlockAnimState to 0 and registers a
 * window-close listener; a later unlocked refresh sets it to 1, and the next suitable close lets
 * UnlockStep play the animation. DestroyAction takes back both listeners and stops the shake.
 */
#include "redpacket/variants/Red4100Model.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4100Model);

void Red4100Model::DescribeFields(engine::FieldTable<Red4100Model>& f) {
  using C = Red4100Model;
  // mainBtn is inherited, so its member pointer is cast to this class to fit the field table; the
  // other fields are the class's own.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> C::*>(&RedPacketModel::mainBtn))
      .Field("UnLockSprite", &C::UnLockSprite)
      .Field("lockSprite", &C::lockSprite)
      .Field("lockTips", &C::lockTips)
      .Field("unlockMaskObj", &C::unlockMaskObj)
      .Field("unlockIcon", &C::unlockIcon);
}

std::string Red4100Model::LockText() {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  // Without register data the text names level 0.
  const int level = reg ? reg->unlockSingleDraw.bDrawUnlockLevel : 0;
  return Red2TextFormat::Fill(RedPacketGlobalConfig::Red3100PlaneLockTips, {std::to_string(level)});
}

bool Red4100Model::isOpen() const { return RedPacketGlobalConfig::Red3100WindowIsOpen(); }

void Red4100Model::OnCreatedAction() {
  if (unlockMaskObj) unlockMaskObj->SetActive(false);
  GlobalRedPacketManager::countEvent().AddEventHandler({this, &Red4100Model::OnCount});
  RedPacketModel::OnCreatedAction();
}

void Red4100Model::DestroyAction() {
  GlobalRedPacketManager::countEvent().RemoveEventHandler({this, &Red4100Model::OnCount});
  RemoveCloseListener();
  if (unlockAnim) unlockAnim->Kill();
  RedPacketModel::DestroyAction();
}

void Red4100Model::OnCount(CountData* const& data) {
  // Counts that arrive before login has succeeded are dropped, as the refresh reads account data.
  if (data && data->countType == CountType::Get100Plane && isLoginSuccess) RefreshMainBtnState();
}

void Red4100Model::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  if (lockTips) lockTips->gameObject()->SetActive(false);
  if (!isOpen() || !mainBtn) return;
  mainBtn->gameObject()->SetActive(false);
  auto* image = mainBtn->gameObject()->GetComponent<engine::Image>();
  if (!RedPacketGlobalConfig::Red3100WindowIsLock()) {
    if (unlockAnimState == 0) unlockAnimState = 1;
    auto account = GCNewLogin::Current();
    // A missing account counts as no time left, and both close the entry. A singleBDrawRemainTime
    // of 1 still shows it, 0 does not.
    if (!account || account->singleBDrawRemainTime <= 0) {
      CloseModel();
      return;
    }
    if (image) image->SetSprite(lockSprite);
    mainBtn->gameObject()->SetActive(true);
    return;
  }
  if (image) image->SetSprite(UnLockSprite);
  if (lockTips) {
    lockTips->SetText(LockText());
    lockTips->gameObject()->SetActive(true);
  }
  mainBtn->gameObject()->SetActive(true);
  // Each locked refresh rearms the animation, even after it has played, while isAddCloseAction
  // keeps repeated refreshes from adding a second listener.
  unlockAnimState = 0;
  if (!isAddCloseAction) {
    isAddCloseAction = true;
    // Kept in a member so that RemoveCloseListener hands back the same listener that was added.
    closeListener_ = framework::GameUIManager::WindowListener(this, &Red4100Model::UnlockStep);
    framework::GameUIManager::GetInstance()->AddCloseAction(closeListener_);
  }
}

void Red4100Model::RemoveCloseListener() {
  if (!isAddCloseAction) return;
  isAddCloseAction = false;
  if (framework::GameUIManager* manager = framework::GameUIManager::GetInstance())
    manager->RemoveCloseAction(closeListener_);
}

void Red4100Model::UnlockStep(framework::WindowBase* const&) {
  if (unlockAnimState != 1 || !RedPacketUtils::IsBackTopWindow()) return;
  unlockAnimState = 2;
  RemoveCloseListener();
  if (unlockMaskObj) unlockMaskObj->SetActive(true);
  if (!unlockIcon || !mainBtn) {
    if (unlockMaskObj) unlockMaskObj->SetActive(false);
    return;
  }
  engine::Ref<Red4100Model> self(this);
  unlockAnim = RedPacketUtils::AddShakeAnim(unlockIcon->gameObject(), 1);
  // The flight looks its objects up again through self, because the model may be gone by the time
  // the shake ends. The mask is lifted when the one-second fade completes.
  auto land = [self] {
    Red4100Model* s = self.get();
    if (!s || !s->unlockIcon || !s->mainBtn) return;
    engine::RectTransform* icon = s->unlockIcon->transform();
    engine::DOMove(icon, s->mainBtn->transform()->position(), 1);
    engine::DOScale(icon, 1.f, 1);
    engine::DOFade(s->unlockIcon.get(), 0.5f, 1)->OnComplete([self] {
      if (Red4100Model* m = self.get())
        if (m->unlockMaskObj) m->unlockMaskObj->SetActive(false);
    });
  };
  // With no shake to wait for, the flight starts at once, so the mask still gets lifted.
  if (unlockAnim)
    unlockAnim->OnComplete(land);
  else
    land();
}

void Red4100Model::MainBtnClickAction() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("100MainIconClick");
  if (!RedPacketGlobalConfig::Red3100WindowIsLock())
    RedPacketWindows::Current().Open("Red3Get100Window", std::any());
  else
    RedPacketGlobalConfig::ShowTips(LockText());
}

}  // namespace quvi::cashRedPacket

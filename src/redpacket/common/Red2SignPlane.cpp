/*
 * Drives the sign-in entry from the current account. Visibility is worked out in Awake and again
 * when totalPassCount changes, the hand in Awake and on each SignGuide event. A press opens
 * Red2SignWindow by name.
 */
#include "redpacket/common/Red2SignPlane.h"

#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2SignPlane);

bool Red2SignPlane::ShouldShow() {
  auto account = GCNewLogin::Current();
  // Six signed days still show the entry, seven do not; a pass count of zero hides it whatever the
  // sign count.
  return RedPacketGlobalConfig::isOpenSign() && account && account->totalPassCount != 0 &&
         account->cumulateSignCount < 7;
}

void Red2SignPlane::Awake() {
  CheckShowState();
  if (mainBtn)
    mainBtn->onClick.AddListener([this] {
      // Hides the hand at the press, before any sign; a later SignGuide event sets it again from
      // hadSign.
      if (guideHand) guideHand->SetActive(false);
      if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("OpenSignWindow");
      RedPacketWindows::Current().Open("Red2SignWindow", std::any());
    });
  RefreshGuideHand();
  AutoRelease(GCNewLogin::totalPassCountChange().Subscribe({this, &Red2SignPlane::CheckShowState}));
  AutoRelease(GlobalRedPacketManager::guideEvent().Subscribe({this, &Red2SignPlane::OnGuide}));
}

void Red2SignPlane::CheckShowState() {
  if (allParent) allParent->SetActive(ShouldShow());
}

void Red2SignPlane::RefreshGuideHand() {
  auto account = GCNewLogin::Current();
  if (guideHand) guideHand->SetActive(account && !account->hadSign);
}

void Red2SignPlane::OnGuide(const GuideType& type) {
  if (type == GuideType::SignGuide) RefreshGuideHand();
}

}  // namespace quvi::cashRedPacket

/*
 * Runs the lottery entry button and its blinking lamps. Awake wires the click, collects the lamp
 * images and sets the first visibility; after that, changes of the pass count or of the money call
 * CheckShowState again. Separately, OnEnable starts a routine that flips the lamps for as long as
 * it runs.
 */
#include "redpacket/common/Red2LotteryPlane.h"

#include "framework/ui/GameUIManager.h"
#include "platform/core/ComponentRegistry.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2LotteryPlane);

void Red2LotteryPlane::DescribeFields(engine::FieldTable<Red2LotteryPlane>& f) {
  f.Field("mainBtn", &Red2LotteryPlane::mainBtn)
      .Field("allParent", &Red2LotteryPlane::allParent)
      .Field("lightList", &Red2LotteryPlane::lightList)
      .Field("haveLight", &Red2LotteryPlane::haveLight)
      .Field("noLight", &Red2LotteryPlane::noLight);
}

void Red2SetLamps(std::vector<engine::Ref<engine::Image>>& lamps, bool state, const std::string& on,
                  const std::string& off) {
  // With state true and four lamps, 0 and 2 get the on sprite, 1 and 3 the off sprite; state false
  // swaps them. Empty references are skipped but still count in the parity.
  for (size_t i = 0; i < lamps.size(); ++i) {
    if (!lamps[i]) continue;
    const bool even = i % 2 == 0;
    lamps[i]->SetSprite((state && even) || (!state && !even) ? on : off);
  }
}

bool Red2LotteryPlane::ShouldShow() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // The account is tested before its pass count is read. A total equal to the limit already hides
  // the entry.
  return RedPacketGlobalConfig::isOpenLottery() && account && account->totalPassCount != 0 &&
         CGBase::GetPlayerTotalMoney() < RedPacketGlobalConfig::maxPlayerMoney;
}

void Red2LotteryPlane::Awake() {
  if (mainBtn)
    mainBtn->onClick.AddListener([] {
      if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("OpenLotteryWindow");
      RedPacketWindows::Current().Open("Red2LotteryWindow", std::any());
    });
  // Children without an Image are left out and take no index, so even and odd follow the order of
  // the collected lamps.
  if (lightList)
    for (engine::RectTransform* child : lightList->transform()->children())
      if (auto* image = child->gameObject()->GetComponent<engine::Image>()) lights.emplace_back(image);
  CheckShowState();
  AutoRelease(GCNewLogin::totalPassCountChange().Subscribe({this, &Red2LotteryPlane::CheckShowState}));
  AutoRelease(GCNewLogin::currMoneyChange().Subscribe({this, &Red2LotteryPlane::CheckShowState}));
}

void Red2LotteryPlane::OnEnable() {
  // Routines stop while the object is inactive; the lamps start again with it.
  StartCoroutine(LampRoutine());
}

void Red2LotteryPlane::CheckShowState() {
  if (allParent) allParent->SetActive(ShouldShow());
}

void Red2LotteryPlane::FlipLights() {
  // Flipped before drawing, so the very first pass lights the even lamps.
  lightState = !lightState;
  Red2SetLamps(lights, lightState, haveLight, noLight);
}

// A full blink takes two passes, 1.5 s. lightState is a member, so a restarted routine carries on
// from the last pattern.
engine::Routine Red2LotteryPlane::LampRoutine() {
  while (true) {
    FlipLights();
    co_await engine::WaitForSeconds(kLampInterval);
  }
}

}  // namespace quvi::cashRedPacket

/*
 * Runs the packet list as a component of its own, without the entry-icon base. Awake wires the
 * buttons, closes the list and checks the player's money against the limit; Start checks the
 * config switch and subscribes; OnDestroy unsubscribes.
 */
#include "redpacket/common/Red2OpenPacketPlane.h"

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketMoney.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2OpenPacketPlane);

Red2OpenPacketPlane::Red2OpenPacketPlane()
    : list(std::make_unique<Red2OpenPacketList>(this, [this] {
        if (mainBtn) mainBtn->gameObject()->SetActive(true);
      })) {
  wantsUpdate_ = false;
}

void Red2OpenPacketPlane::Awake() {
  list->openList = openList;
  list->maskBtn = maskBtn;
  if (mainBtn) mainBtn->onClick.AddListener([this] { list->Toggle(); });
  if (maskBtn) maskBtn->onClick.AddListener([this] { list->Close(); });
  list->CollectRows();
  list->Close();
  const double limit = RedPacketGlobalConfig::redPacketConfig().taskOpenCashLimit;
  if (!RedPacketMoney::Below(CGBase::GetPlayerTotalMoney(), limit)) gameObject()->SetActive(false);
}

void Red2OpenPacketPlane::Start() {
  // The button stays hidden until a list reply with rows runs the callback given in the
  // constructor, so with the feature switched off it does not appear.
  if (mainBtn) mainBtn->gameObject()->SetActive(false);
  if (!RedPacketGlobalConfig::redPacketConfig().red2_isTenCountDownRed) return;
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitOpenPacketDatas();
  list->Subscribe();
}

void Red2OpenPacketPlane::OnDestroy() { list->Unsubscribe(); }

}  // namespace quvi::cashRedPacket

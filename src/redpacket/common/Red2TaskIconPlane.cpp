/*
 * Wires the task icon to the task window and sets its visibility in Awake; later changes of login,
 * money or config do not reach it.
 */
#include "redpacket/common/Red2TaskIconPlane.h"

#include "platform/core/GameObject.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketMoney.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TaskIconPlane);

bool Red2TaskIconPlane::isOpen() {
  const RedPacketConfig config = RedPacketGlobalConfig::redPacketConfig();
  return RedPacketMoney::Below(CGBase::GetPlayerTotalMoney(), config.taskOpenCashLimit) && config.isOpenTask;
}

void Red2TaskIconPlane::Awake() {
  if (!mainBtn) return;
  mainBtn->onClick.AddListener([] { RedPacketGlobalConfig::OpenTaskWindow(); });
  // Hidden first, so a missing hub, an unfinished login or a closed feature leaves the icon hidden
  // without a branch of its own.
  mainBtn->gameObject()->SetActive(false);
  auto* hub = GlobalRedPacketManager::Instance();
  if (hub && hub->isLoginSuccess && isOpen()) mainBtn->gameObject()->SetActive(true);
}

}  // namespace quvi::cashRedPacket

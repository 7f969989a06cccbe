/*
 * Works out whether the 88 wheel is offered, locked, used up or out of time, from the registration
 * reply, the account and the loaded tables. When the unlock shake ends it also makes the countdown
 * packet rebuild its button, because that packet shares the lock condition.
 */
#include "redpacket/variants/Red388IconPlane.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red3CountDownRedPlane.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red388IconPlane);

// Each gate must pass in turn: login, the local switch, then the "red88" module in the server's
// list.
bool Red388IconPlane::isOpen() {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  if (!hub || !hub->isLoginSuccess) return false;
  if (!RedPacketGlobalConfig::redPacketConfig().red3_isOpen88Plane) return false;
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  if (!reg) return false;
  const std::vector<std::string>& modules = reg->GetSubModuleList();
  return std::find(modules.begin(), modules.end(), "red88") != modules.end();
}

int Red388IconPlane::UnlockLevel() {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  return reg ? reg->unlockSingleDraw.aDrawUnlockLevel : 0;
}

// Reaching the unlock level is enough: with unlock level 5, level 4 is locked and level 5 is not.
bool Red388IconPlane::isLock() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return true;
  return account->playerLevel < UnlockLevel();
}

bool Red388IconPlane::isUseOver() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return true;
  const GCInitModel& tables = GCInitModel::gcInitModel();
  // Without loaded constants the maximum is 0, so the draws count as used up.
  const int max = tables.constants ? tables.constants->maxSingle88DrawCount : 0;
  return account->todayUsedSingleACount >= max;
}

std::string Red388IconPlane::LockTipsText() {
  return Red3FormatText(RedPacketGlobalConfig::Red388PlaneLockTips, std::to_string(UnlockLevel()));
}

// No account counts as time over, just as a remaining time of zero or less does.
bool Red388IconPlane::WheelTimeIsOver() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return !account || account->singleADrawRemainTime <= 0;
}

void Red388IconPlane::OnUnlockShakeEnd() {
  if (Red3CountDownRedPlane* packet = Red3CountDownRedPlane::Instance()) packet->InitMainBtn();
}

}  // namespace quvi::cashRedPacket

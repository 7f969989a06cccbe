#include "redpacket/core/RedPacketGameBridge.h"

#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

bool RedPacketGameBridge::isOpenRedEnvelope() const {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  return hub && hub->isInit && RedPacketGlobalConfig::isOpenSDK();
}

void RedPacketGameBridge::SendGamePass(int count, int playerLevel) {
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->SendGamePass(count, playerLevel, nullptr);
}

}  // namespace quvi::cashRedPacket

/*
 * Raises the stored-balance events of GCNewLogin again without changing either balance; the mask
 * flag is ignored.
 */
#include "redpacket/common/Red2RewardCoins.h"

#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

void Red2RewardCoins::AddMoney(bool) { GCNewLogin::currMoneyChange().BroadCastEvent(); }

void Red2RewardCoins::AddGold() { GCNewLogin::currGoldChange().BroadCastEvent(); }

}  // namespace quvi::cashRedPacket

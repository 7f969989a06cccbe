/*
 * Answers whether an entry may open by combining a config switch with the modules listed in the
 * registration reply and, for clock-in, with the table's content.
 */
#include "redpacket/variants/Red6IconRules.h"

#include <algorithm>

#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

RedPacketConfig Red6IconRules::Config() { return RedPacketGlobalConfig::redPacketConfig(); }

bool Red6IconRules::HasModule(const char* module) {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  // With no registration reply, no module counts as granted.
  if (!reg) return false;
  const std::vector<std::string>& modules = reg->GetSubModuleList();
  // Compares the text of the names, so the match is exact and case-sensitive.
  return std::find(modules.begin(), modules.end(), module) != modules.end();
}

bool Red6IconRules::DakaOpen() {
  if (!Config().red5_isDaKaEnabled || !HasModule("dakaModule")) return false;
  const GCInitModel& tables = GCInitModel::gcInitModel();
  // The pointer is tested first because the table may be absent.
  return tables.clockInPage && !tables.clockInPage->empty();
}

bool Red6IconRules::SignOpen() { return Config().red2_isOpenSign && HasModule("qiandaoModule"); }

}  // namespace quvi::cashRedPacket

/*
 * Supplies the 100 wheel icon's lock text and its open, lock and expiry conditions, which come
 * straight from the shared red-packet settings.
 */
#include "redpacket/variants/Red3100IconPlane.h"

#include "platform/core/ComponentRegistry.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3100IconPlane);

// The unlock number comes from the registration reply; without a reply the text shows 0. Static,
// so it can be built without an icon.
std::string Red3100IconPlane::LockTipsText() {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  const int unlock = reg ? reg->unlockSingleDraw.bDrawUnlockLevel : 0;
  return Red3FormatText(RedPacketGlobalConfig::Red3100PlaneLockTips, std::to_string(unlock));
}

bool Red3100IconPlane::WheelIsOpen() const { return RedPacketGlobalConfig::Red3100WindowIsOpen(); }
bool Red3100IconPlane::WheelIsLock() const { return RedPacketGlobalConfig::Red3100WindowIsLock(); }
bool Red3100IconPlane::WheelTimeIsOver() const { return RedPacketGlobalConfig::Red3100WindowIsOverDue(); }

}  // namespace quvi::cashRedPacket

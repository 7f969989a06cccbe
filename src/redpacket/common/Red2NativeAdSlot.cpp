/*
 * Passes show and hide requests for the native ad to the ad manager, after checking the global
 * switch; Show also ignores a null rectangle.
 */
#include "redpacket/common/Red2NativeAdSlot.h"

#include "ads/AdManager.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

void Red2NativeAdSlot::Show(engine::RectTransform* rect, const std::string& position) {
  if (!rect || !RedPacketGlobalConfig::isOpenNativeAD()) return;
  ads::AdManager::Instance().showNative(rect, 0, 0, position);
}

void Red2NativeAdSlot::Hide() {
  if (!RedPacketGlobalConfig::isOpenNativeAD()) return;
  ads::AdManager::Instance().hideNative();
}

}  // namespace quvi::cashRedPacket

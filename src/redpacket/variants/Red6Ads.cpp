/*
 * Builds a replaceable table of ad calls, shared by the whole program. Banner and native calls go
 * straight to the ad manager, image interstitials through the hub's services.
 */
#include "redpacket/variants/Red6Ads.h"

#include "ads/AdManager.h"
#include "redpacket/core/RedPacketHubServices.h"

namespace quvi::cashRedPacket {

namespace {

Red6Ads Defaults() {
  Red6Ads a;
  a.showBanner = [] { ads::AdManager::Instance().showBannerAd(); };
  a.hideBanner = [] { ads::AdManager::Instance().hideBanner(); };
  a.showNative = [](engine::RectTransform* rect, const std::string& position, engine::Canvas* canvas) {
    // Without a rectangle to place the ad in, the call does nothing.
    if (rect) ads::AdManager::Instance().showNative(rect, 0, 0, position, canvas);
  };
  a.hideNative = [] { ads::AdManager::Instance().hideNative(); };
  // The image interstitial goes through the hub's services, which tests pin too.
  a.canShowImageInterstitial = [] {
    // The services are looked up on each call, so later replacements take effect; an unset entry
    // counts as "cannot show".
    auto& s = RedPacketHubServices::Instance();
    return s.canShowImageInterstitial && s.canShowImageInterstitial();
  };
  a.showImageInterstitial = [](const std::string& position) {
    auto& s = RedPacketHubServices::Instance();
    if (s.showImageInterstitial) s.showImageInterstitial(position);
  };
  return a;
}

}  // namespace

Red6Ads& Red6Ads::Instance() {
  static Red6Ads ads = Defaults();
  return ads;
}

// Assigns into the existing object, so references from Instance() stay valid.
void Red6Ads::Reset() { Instance() = Defaults(); }

}  // namespace quvi::cashRedPacket

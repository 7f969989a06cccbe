#include "redpacket/core/RedPacketHubServices.h"

#include "ads/AdManager.h"
#include "analytics/DataTrackingManager.h"
#include "platform/core/Log.h"
#include "platform/crypto/Random.h"
#include "platform/net/HttpClient.h"

namespace quvi::cashRedPacket {
namespace {

analytics::EventParams ToEventParams(const RedPacketHubServices::Params& params) {
  analytics::EventParams out;
  for (const auto& [key, value] : params) out[key] = value;
  return out;
}

RedPacketHubServices Defaults() {
  RedPacketHubServices s;
  s.trackEvent = [](const std::string& name, const RedPacketHubServices::Params& params) {
    analytics::EventParams p = ToEventParams(params);
    analytics::DataTrackingManager::Instance().trackEvent(name, p);
  };
  s.userSet = [](const RedPacketHubServices::Params& params) {
    analytics::DataTrackingManager::Instance().userSet(ToEventParams(params));
  };
  s.adGatewayExists = [] { return ads::AdManager::Instance().HasStrategy(); };
  s.isShowingInterstitial = [] { return ads::AdManager::Instance().IsShowInterstitial(); };
  s.canShowRewardAd = [](bool tracking) { return ads::AdManager::Instance().canShowRewardAd(tracking); };
  s.canShowImageInterstitial = [] { return ads::AdManager::Instance().canShowImageInterstitialAd(); };
  s.showImageInterstitial = [](const std::string& position) {
    ads::AdManager::Instance().ShowImageInterstitialWithKey(nullptr, position);
  };
  s.nativeToast = [](const std::string& text, int) { engine::Debug::Log("[RedPacket] toast: " + text); };
  s.isWeChatInstalled = [] { return false; };
  s.weChatLogin = [](const std::string&) { engine::Debug::Log("[RedPacket] WeChat login is not wired yet"); };
  s.openCaptcha = [] { engine::Debug::Log("[RedPacket] captcha view is not wired yet"); };
  s.quitApplication = [] { engine::Debug::Log("[RedPacket] quit requested by the red-packet server"); };
  s.downloadImage = [](const std::string& url, std::function<void(const engine::HttpImage*)> done) {
    engine::HttpClient::Instance().GetText(
        url,
        [done](const engine::HttpResponse& response) {
          if (!response.succeeded()) {
            engine::Debug::LogWarning("[RedPacket] head icon download failed: " + response.Describe());
            done(nullptr);
            return;
          }
          if (response.body.size() > RedPacketHubServices::kHeadIconMaxBytes) {
            engine::Debug::LogWarning("[RedPacket] head icon of " + std::to_string(response.body.size()) +
                                      " bytes refused");
            done(nullptr);
            return;
          }
          std::string error;
          engine::HttpImage image = engine::HttpImage::Decode(response.body, &error);
          if (!image.valid()) {
            engine::Debug::LogWarning("[RedPacket] head icon is not a picture: " + error);
            done(nullptr);
            return;
          }
          done(&image);
        },
        RedPacketHubServices::kHeadIconTimeoutSeconds);
  };
  s.pickServerIndex = [](size_t count) { return size_t(engine::Random::Default().Below(count)); };
  return s;
}

}  // namespace

RedPacketHubServices& RedPacketHubServices::Instance() {
  static RedPacketHubServices services = Defaults();
  return services;
}

void RedPacketHubServices::Reset() { Instance() = Defaults(); }

}  // namespace quvi::cashRedPacket

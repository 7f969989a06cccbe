#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace engine {
struct HttpImage;
}

namespace quvi::cashRedPacket {

// The services the red-packet hub calls below it: analytics, the ad gateway,
// the plugin bridges and the head-icon download. Each entry has a default
// over the real service (or a logged no-op where the service comes later);
// tests replace entries.
struct RedPacketHubServices {
  using Params = std::map<std::string, std::string>;

  std::function<void(const std::string& name, const Params& params)> trackEvent;
  std::function<void(const Params& params)> userSet;

  // Ad gateway.
  std::function<bool()> adGatewayExists;
  std::function<bool()> isShowingInterstitial;
  std::function<bool(bool tracking)> canShowRewardAd;
  std::function<bool()> canShowImageInterstitial;
  std::function<void(const std::string& position)> showImageInterstitial;

  // Plugin bridges.
  std::function<void(const std::string& text, int type)> nativeToast;
  std::function<bool()> isWeChatInstalled;
  std::function<void(const std::string& state)> weChatLogin;
  std::function<void()> openCaptcha;
  std::function<void()> quitApplication;

  // GET of a picture with a time-out and a size cap; `done` gets the decoded
  // picture, or null on any failure (logged).
  std::function<void(const std::string& url, std::function<void(const engine::HttpImage* image)> done)>
      downloadImage;

  // The index of the server address to use among `count` (uniform).
  std::function<size_t(size_t count)> pickServerIndex;

  static RedPacketHubServices& Instance();
  static void Reset();

  static constexpr int kHeadIconTimeoutSeconds = 10;
  static constexpr size_t kHeadIconMaxBytes = 2 * 1024 * 1024;
};

}  // namespace quvi::cashRedPacket

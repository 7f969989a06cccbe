/*
 * Answers the red-packet core with a configuration fixed at construction and a count of game
 * passes held only in memory, and hands ad requests straight to AdManager together with the
 * caller's listener.
 */
#include "app/DesktopRedPacketListener.h"

#include "ads/AdManager.h"
#include "platform/core/Log.h"

DesktopRedPacketListener::DesktopRedPacketListener(std::vector<std::string> serverUrls) {
  config_.isOpenRedEnvelope = true;
  config_.isForceWechatLogin = false;
  config_.redPacketServerUrl = std::move(serverUrls);
}

std::vector<std::string> DesktopRedPacketListener::ParseUrls(const std::string& text) {
  std::vector<std::string> urls;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string url = text.substr(start, end - start);
    // For an all-blank piece find_first_not_of gives npos, so this clears it, and npos + 1 on the
    // next line wraps to 0. Thus "a, ,b" yields just "a" and "b".
    url.erase(0, url.find_first_not_of(" \t"));
    url.erase(url.find_last_not_of(" \t") + 1);
    if (!url.empty()) urls.push_back(url);
    start = end + 1;
  }
  return urls;
}

void DesktopRedPacketListener::OnGamePassOpen(bool) {
  ++passes_;
  engine::Debug::Log("gamePassCount=" + std::to_string(passes_));
}

bool DesktopRedPacketListener::ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener,
                                            bool) {
  ads::AdManager::Instance().ShowRewardBasedVideoWithKey(adShowListener, position);
  // The request has only been handed on here; true does not tell whether an ad was shown.
  return true;
}

bool DesktopRedPacketListener::ShowInterstitialAD(const std::string& position,
                                                  ads::AdShowListenerPtr adShowListener) {
  ads::AdManager::Instance().ShowInterstitialWithKey(adShowListener, position);
  return true;
}

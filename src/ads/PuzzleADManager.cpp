/*
 * Gives the game simple calls for showing ads, on top of AdManager. Each call asks the gateway
 * whether an ad can show, wraps the game's callbacks in a listener and returns whether a show was
 * requested; the outcome arrives later through the listener. Failed reward requests can also show
 * a tip, chosen by a counter of failures. Game callbacks run through Guarded, so their exceptions
 * are logged and do not reach the ad code.
 */
#include "ads/PuzzleADManager.h"

#include <exception>
#include <memory>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ads {

namespace {

template <class F>
void Guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("PuzzleADManager ") + what + " failed: " + e.what());
  } catch (...) {
    engine::Debug::LogError(std::string("PuzzleADManager ") + what + " failed");
  }
}

// Default number of tipped requests before the restart tip.
constexpr int kDefaultTipsCount = 5;

}  // namespace

PuzzleADManager& PuzzleADManager::Instance() { return *framework::SingletonComponent<PuzzleADManager>::Instance(); }

void PuzzleADManager::ResetInstanceForTest() {
  if (IsInstantiated()) engine::DestroyImmediate(framework::SingletonComponent<PuzzleADManager>::Instance()->gameObject());
  ResetInstanceForTests();
}

void PuzzleADManager::ShowTips(const std::string& text) {
  if (showTips_)
    Guarded("ShowTips", [&] { showTips_(text); });
  else
    engine::Debug::Log(text);
}

bool PuzzleADManager::ShowRewardVideoBase(const std::string& position, Callback callback,
                                          PriceCallback priceCallback, bool needTips, Callback onEnded) {
  AdManager& gateway = AdManager::Instance();
  if (gateway.canShowRewardAd(true)) {
    failedShowCount_ = 0;
    auto listener = std::make_shared<AdShowListener>();
    // Copied into the listener, so a later change of rewardShown_ does not affect this show.
    Callback shown = rewardShown_;
    // Each callback is guarded on its own, so one that throws does not keep the next from running.
    listener->onCloseListener = [callback, priceCallback, shown](const std::string&, const AdInfo* ad) {
      if (callback) Guarded("reward callback", callback);
      if (shown) Guarded("mlp_red_rv_show", shown);
      if (priceCallback) Guarded("reward price callback", [&] { priceCallback(ad); });
    };
    // onEnded is tied to dismissal and error, not to the close listener that carries the reward.
    if (onEnded) {
      listener->onDissmissListener = [onEnded](const std::string&) { Guarded("reward end callback", onEnded); };
      listener->onErrorListener = [onEnded](const std::string&, const std::string&) {
        Guarded("reward end callback", onEnded);
      };
    }
    gateway.ShowRewardBasedVideoWithKey(listener, position);
    return true;
  }
  if (!needTips) return false;
  // Counts only requests with needTips, and starts over once an ad can show. With a limit of 5,
  // failures 1 to 4 give the not-ready or no-network tip, and from the fifth on the restart tip.
  ++failedShowCount_;
  int limit = kDefaultTipsCount;
  // If the hook is unset or throws, the default limit stays; likewise the network check below
  // falls back to online.
  if (tipsCount_) Guarded("rewardADTipsCount", [&] { limit = tipsCount_(); });
  if (failedShowCount_ < limit) {
    bool online = true;
    if (hasNetwork_) Guarded("network check", [&] { online = hasNetwork_(); });
    ShowTips(online ? kTipNotReady : kTipNoNetwork);
  } else {
    ShowTips(kTipRestart);
  }
  return false;
}

// Returns false without a tip or a callback when nothing is ready, so the caller must continue by
// itself.
bool PuzzleADManager::ShowInterstitialVideo(const std::string& position, Callback callback) {
  AdManager& gateway = AdManager::Instance();
  if (!gateway.canShowInterstitialAd()) return false;
  auto listener = std::make_shared<AdShowListener>();
  listener->onCloseListener = [callback](const std::string&, const AdInfo*) {
    if (callback) Guarded("interstitial callback", callback);
  };
  gateway.ShowInterstitialWithKey(listener, position);
  return true;
}

bool PuzzleADManager::ShowImageInterstitialVideo(const std::string& position, Callback callback) {
  AdManager& gateway = AdManager::Instance();
  if (!gateway.canShowImageInterstitialAd()) return false;
  auto listener = std::make_shared<AdShowListener>();
  listener->onCloseListener = [callback](const std::string&, const AdInfo*) {
    if (callback) Guarded("image interstitial callback", callback);
  };
  gateway.ShowImageInterstitialWithKey(listener, position);
  return true;
}

}  // namespace ads

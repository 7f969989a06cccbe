#pragma once
#include "framework/singleton/SingletonComponent.h"
#include <functional>
#include <string>

#include "ads/AdInfo.h"

namespace ads {

// The game's ad front: shows a rewarded video, an interstitial or an image
// interstitial for a position when one is ready, reports back through plain
// callbacks and tells the player why when no rewarded video is available.
class PuzzleADManager : public framework::SingletonComponent<PuzzleADManager> {
 public:
  using Callback = std::function<void()>;
  using PriceCallback = std::function<void(const AdInfo*)>;

  // Texts of the tip shown when no rewarded video is ready.
  static constexpr const char* kTipNotReady = "视频还没准备好，请稍后再试";
  static constexpr const char* kTipNoNetwork = "连接失败，请检查您的网络";
  static constexpr const char* kTipRestart = "视频还没准备好，请尝试重启游戏";

  // The singleton, on a persistent scene object named "PuzzleADManager" made on first use.
  static PuzzleADManager& Instance();
  // Destroys the singleton's object so the next Instance starts afresh (tests).
  static void ResetInstanceForTest();

  // True when a video was requested; `callback` and `priceCallback` run when it
  // closes; `onEnded` when it ends without its close (dismissed or failed).
  bool ShowRewardVideoBase(const std::string& position, Callback callback, PriceCallback priceCallback,
                           bool needTips, Callback onEnded = nullptr);
  bool ShowRewardVideo(const std::string& position, Callback callback, Callback onEnded, bool needTips) {
    return ShowRewardVideoBase(position, std::move(callback), nullptr, needTips, std::move(onEnded));
  }
  bool ShowRewardVideo(const std::string& position, Callback callback, bool needTips) {
    return ShowRewardVideoBase(position, std::move(callback), nullptr, needTips);
  }
  bool ShowRewardVideo(const std::string& position, PriceCallback priceCallback, bool needTips) {
    return ShowRewardVideoBase(position, nullptr, std::move(priceCallback), needTips);
  }
  bool ShowInterstitialVideo(const std::string& position, Callback callback);
  bool ShowImageInterstitialVideo(const std::string& position, Callback callback);

  int failedShowCount() const { return failedShowCount_; }

  // What the wrapper needs from the layers above it, installed by them at start:
  // the red-packet tip, the funnel event after every rewarded video, the
  // configured tip count and the device's network state.
  void SetTipsPresenter(std::function<void(const std::string&)> presenter) { showTips_ = std::move(presenter); }
  void SetRewardShownHook(Callback hook) { rewardShown_ = std::move(hook); }
  void SetTipsCountSource(std::function<int()> source) { tipsCount_ = std::move(source); }
  void SetNetworkCheck(std::function<bool()> check) { hasNetwork_ = std::move(check); }

 private:
  void ShowTips(const std::string& text);

  int failedShowCount_ = 0;
  std::function<void(const std::string&)> showTips_;
  Callback rewardShown_;
  std::function<int()> tipsCount_;
  std::function<bool()> hasNetwork_;
};

}  // namespace ads

#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/AdShowListener.h"
#include "ads/IAdAdapter.h"
#include "ads/IAdGameConfig.h"
#include "ads/IAdapterFactory.h"
#include "analytics/IAdShowingFlags.h"
#include "framework/singleton/SingletonComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace ads {

// Where a native ad goes, in the terms the gateway computes with: the screen
// point of the caller's slot pivot (pixels, y counted up from the bottom edge),
// the slot's height in canvas units and the canvas scale factor.
struct NativePlacement {
  float screenX = 0;
  float screenY = 0;
  float rectHeight = 0;
  float scaleFactor = 1;
};

// The app's one entry point to advertising. Every show is requested here by a
// free-text position; the gateway holds one strategy built from the configured
// networks and adds what every caller shares: preload timers, the close chain
// after the caller's own callbacks, show counters, readiness events, the native
// slot and the splash ad.
class AdManager : public framework::SingletonComponent<AdManager>, public analytics::IAdShowingFlags {
 public:
  static constexpr const char* SAVE_CONFIG_NAME = "ADManagerConfig";
  using Action = std::function<void()>;
  using PreSplashAction =
      std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;

  // The singleton, on a persistent scene object named "AdManager" made on first
  // use; its Update runs the preload timers.
  static AdManager& Instance();
  // Destroys the singleton's object so the next Instance starts afresh (tests).
  static void ResetInstanceForTest();

  AdManager();
  ~AdManager() override;
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  // Builds the strategy from the ad list and starts preloading and the splash.
  // The game configuration is read at each use and must stay alive for the run;
  // null reads the defaults.
  void InitAd(const std::vector<AdConfig>& adConfigs, const IAdGameConfig* gameConfig);

  // Shows. `listener` may be null.
  void ShowRewardBasedVideoWithKey(AdShowListenerPtr listener, const std::string& position);
  void ShowInterstitialWithKey(AdShowListenerPtr listener, const std::string& position);
  void ShowImageInterstitialWithKey(AdShowListenerPtr listener, const std::string& position);
  // Wraps an interstitial listener with the gateway's close work.
  AdShowListenerPtr ShowInterstitialReady(AdShowListenerPtr listener, const std::string& position);

  // Readiness checks; false until a strategy exists.
  bool canShowRewardAd(bool trackingEvent);
  bool isRewardReady() { return canShowRewardAd(false); }
  bool canShowHighRewardAdPrice(float price, bool trackingEvent);
  bool canShowHighInterstitialAdPrice(float price, bool trackingEvent);
  bool canShowInterstitialAd();
  bool canShowImageInterstitialAd();

  // Banner; a wish made before InitAd is honoured once the strategy exists.
  void showBannerAd();
  void hideBanner();

  // Native ad over a slot: the caller's slot fixes the vertical position, the
  // app-wide native slot the horizontal position and the size.
  void showNative(const NativePlacement& placement, int bound, int style, const std::string& position);
  // The same over a window's slot rectangle; the canvas is found above the
  // rectangle when not given.
  void showNative(engine::RectTransform* rect, int bound, int style, const std::string& position,
                  engine::Canvas* canvas = nullptr);
  // The canvas of the first parent of the rectangle that has one; null when none.
  static engine::Canvas* GetCancas(engine::RectTransform* rect);
  void hideNative();
  void showLastNative();

  // Splash, at most once per three minutes.
  void showSplash();
  // Early splash from cached or built-in data, before the configuration arrives.
  void PreProcess();

  void preloadAd(bool ignoreReady);
  void preloadADIngoreReady() { preloadAd(true); }
  // One more endless preload timer of that kind.
  void preloadRewardAd();
  void preloadInterstitialAd();

  void SetPreSplashAction(PreSplashAction action) { preSplashAction = std::move(action); }
  void SetRewardShowAction(Action action) { rewardShowAction.push_back(std::move(action)); }
  void SetRewardCloseAction(Action action) { rewardCloseAction.push_back(std::move(action)); }
  void SetInterstitialShowAction(Action action) { interstitialShowAction.push_back(std::move(action)); }
  void SetInterstitialCloseAction(Action action) { interstitialCloseAction.push_back(std::move(action)); }

  void SaveConfig(const AdConfig& config);
  std::optional<AdConfig> LoadStoredConfig();

  // Advances the preload timers by game time (Update does it every frame).
  void Tick(double deltaSeconds);
  void Update() override;
  // The singleton tells analytics what it is showing.
  void OnCreatedValidly() override;

  bool NeedShowBanner() const { return needShowBanner; }
  void SetNeedShowBanner(bool value) { needShowBanner = value; }
  bool IsShowBanner() const { return isShowBanner; }
  bool IsShowReward() const { return isShowReward_; }
  bool IsShowInterstitial() const { return isShowInterstitial_; }
  // What analytics asks before flushing on focus loss.
  bool isShowReward() const override { return isShowReward_; }
  bool isShowInterstitial() const override { return isShowInterstitial_; }
  bool IsShowingNative() const { return isShowingNative; }
  bool IsFirstShowSplash() const { return isFirstShowSplash; }
  bool HasStrategy() const { return adAdapterInstance != nullptr; }
  const std::optional<AdConfig>& FirstAdConfig() const { return firstAdConfig; }
  // Number of preload timers still running.
  size_t RunningTimers() const;

 private:
  enum class TimerKind { Interstitial, Reward };
  struct PreloadTimer {
    TimerKind kind;
    double nextAt = 0;
    bool done = false;
  };

  void StartTimer(TimerKind kind);
  void RunTimerPass(PreloadTimer& timer);
  void doPreloadReward(bool ignoreReady);
  void doPreloadInterstitial(bool ignoreReady);
  const IAdGameConfig& GameConfig() const;
  void LogPreloadAfterClose();
  // Runs a hook list, logging a handler that throws.
  static void RunHooks(const std::vector<Action>& hooks, const char* name);
  // Records a readiness answer in its run and reports it when asked.
  void Report(bool answer, bool& last, int& count, const char* event, const char* key, bool track);
  void ShowFailed(const AdShowListenerPtr& listener, const char* what, const std::string& message);
  // One show's end: the first close, dismiss or error ends it; the showing flag
  // stays set while another show of its kind is still on.
  struct ShowState {
    bool ended = false;
    bool closed = false;
  };
  static void EndShow(ShowState& show, int& active, bool& flag);
  // Wraps a caller's listener for one show of a kind: the first close, dismiss or error
  // ends it; a close runs `closeHandler` and `closeHooks` after the caller's callback.
  AdShowListenerPtr WrapShow(AdShowListenerPtr listener, const std::string& kind,
                             std::function<void(const AdInfo*)> closeHandler, const std::vector<Action>& closeHooks,
                             void (AdManager::*preload)(bool), int& active, bool& showing);

  std::unique_ptr<IAdapterFactory> strategy_;
  IAdAdapter* adAdapterInstance = nullptr;
  const IAdGameConfig* gameConfig = nullptr;
  bool needShowBanner = false;
  bool isShowBanner = false;
  bool isShowReward_ = false;
  bool isShowInterstitial_ = false;
  int activeRewardShows_ = 0;
  int activeInterstitialShows_ = 0;
  bool isLastRewardCanShow = false;
  int rewardShowCount = 0;
  bool isLastHighRewardCanShow = false;
  int rewardHighShowCount = 0;
  bool isLastInterstitialCanShow = false;
  int interstitialShowCount = 0;
  bool isLastHighInterstitialCanShow = false;
  int interstitialHighShowCount = 0;
  bool isFirstShowSplash = false;
  std::optional<AdConfig> firstAdConfig;
  PreSplashAction preSplashAction;
  std::vector<Action> rewardShowAction, rewardCloseAction, interstitialShowAction, interstitialCloseAction;
  std::optional<int64_t> lastShowSplashTime;  // wall-clock ms; none = never
  bool isShowingNative = false;
  std::optional<NativePlacement> lastNative;
  engine::Ref<engine::RectTransform> lastNativeRect;
  engine::Ref<engine::Canvas> lastNativeCanvas;
  int _bound = 0;
  int _style = 0;
  std::string _pos;

  std::vector<PreloadTimer> timers_;
  double now_ = 0;
  // Callbacks that outlive the gateway check this before touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ads

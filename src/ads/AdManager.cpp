/*
 * Runs the ads from start-up to the end of each show. PreProcess can trigger an early splash from
 * a stored configuration; InitAd then picks a strategy, takes its adapter, starts the preload
 * timers that Tick advances and stores the first network's record for a later PreProcess. Rewarded
 * videos and interstitials go to the adapter with a listener rewired by WrapShow, which keeps the
 * active-show counters and showing flags right and may preload the next ad. Exceptions from
 * adapter calls are logged or reported to the listener, and without an adapter the readiness
 * checks answer false.
 */
#include <memory>

#include "ads/AdManager.h"

#include <cmath>
#include <exception>
#include <sstream>

#include "ads/AdConfigJson.h"
#include "ads/AdConstant.h"
#include "ads/AdEnvironment.h"
#include "ads/NativeADSizeCalc.h"
#include "ads/ReenterAd.h"
#include "framework/config/DefaultGameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ads {

namespace {

using engine::Debug::Log;
using engine::Debug::LogError;

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Rethrows the stored exception to get at its message, so the pointer must not be null. Anything
// not derived from std::exception has no message to read and gets a fixed text.
std::string What(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Runs one step of ad code; an exception is logged and reported as false.
template <class F>
bool Guarded(const char* what, F&& step) {
  // Catches every C++ exception type, not just std::exception, so the caller can go on with its
  // next step. Results leave the step through captured variables, which keep their earlier value
  // if it throws.
  try {
    step();
    return true;
  } catch (...) {
    LogError(std::string("AdManager ") + what + " failed: " + What(std::current_exception()));
    return false;
  }
}

// A key that was never stored counts as 0, so the first call stores 1.
void AddOne(const char* key) {
  AdEnvironment& env = AdEnvironment::Current();
  env.SetInt(key, env.GetInt(key, 0) + 1);
}

// Minutes a splash must wait after the previous one: the re-enter time of a fresh
// default configuration (the delivered configuration is not consulted).
int ReenterAdMinutes() { return framework::DefaultGameConfig().getReenterAdTime(); }

}  // namespace

AdManager& AdManager::Instance() { return *framework::SingletonComponent<AdManager>::Instance(); }

// Makes this manager the source of the ad-showing flags; the destructor withdraws it again.
void AdManager::OnCreatedValidly() { analytics::IAdShowingFlags::Install(this); }

void AdManager::ResetInstanceForTest() {
  if (IsInstantiated()) engine::DestroyImmediate(framework::SingletonComponent<AdManager>::Instance()->gameObject());
  ResetInstanceForTests();
}

void AdManager::Update() { Tick(engine::Time::deltaTime()); }

AdManager::AdManager() = default;

AdManager::~AdManager() {
  *alive_ = false;
  // Withdraws only its own registration: if another object has been installed since, that one
  // stays.
  if (analytics::IAdShowingFlags::Installed() == this) analytics::IAdShowingFlags::Install(nullptr);
}

// The built-in defaults answer until InitAd supplies a configuration, and again if it is given
// null.
const IAdGameConfig& AdManager::GameConfig() const {
  static const framework::DefaultGameConfig defaults;
  return gameConfig ? *gameConfig : defaults;
}

// The configuration object is kept by pointer, not copied, so it must outlive its use here. The
// strategy is stored only once its Init has returned a list; otherwise the adapter stays as it was
// and no timer starts.
void AdManager::InitAd(const std::vector<AdConfig>& adConfigs, const IAdGameConfig* config) {
  gameConfig = config;
  AdEnvironment& env = AdEnvironment::Current();
  auto strategy = AdConstant::ChooseFactory(env.AdLoadType(), env.IsPercentADChose());
  std::optional<std::vector<AdConfig>> list;
  // A strategy that throws is treated like one that returns no list.
  if (!Guarded("InitAd", [&] { list = strategy->Init(adConfigs); })) list.reset();
  if (!list) {
    Log("AdManager: no ad strategy could start; ads are off for this run");
    return;
  }
  strategy_ = std::move(strategy);
  adAdapterInstance = strategy_->GetAdapter();
  // Replays a banner request made before there was an adapter; showBannerAd left needShowBanner
  // set for this.
  if (needShowBanner) showBannerAd();
  // Each timer does its first preload at once, so interstitials are requested before rewarded
  // videos.
  StartTimer(TimerKind::Interstitial);
  StartTimer(TimerKind::Reward);
  // An empty list differs from no list: the strategy and timers stay in place, but there is no
  // record to save and no splash setting to follow.
  if (list->empty()) return;
  firstAdConfig = list->front();
  SaveConfig(*firstAdConfig);
  if (!firstAdConfig->enableSplash) return;
  // Despite its name, isFirstShowSplash becomes true once a splash has been requested, so one
  // already started by PreProcess is not repeated here.
  if (!isFirstShowSplash) showSplash();
  if (firstAdConfig->enableReenterAd) ReenterAd::Instance().SetStateListener(std::make_shared<SplashApplicationStateListener>());
}

// --- preloading -----------------------------------------------------------

void AdManager::doPreloadReward(bool ignoreReady) {
  if (ignoreReady) Log("doPreloadReward isIgnoreReady");
  if (!adAdapterInstance) return;
  // The adapter gets a listener without callbacks, so the manager does not itself react to the
  // outcome of a preload.
  Guarded("preloadRewardVideoAd",
          [&] { adAdapterInstance->preloadRewardVideoAd(true, std::make_shared<AdLoadListener>(), ignoreReady); });
}

void AdManager::doPreloadInterstitial(bool ignoreReady) {
  if (ignoreReady) Log("doPreloadInterstitial isIgnoreReady");
  if (!adAdapterInstance) return;
  // The two kinds are guarded separately, so that a failure in the first does not keep the image
  // interstitial from loading.
  Guarded("preloadInterstitialAd", [&] {
    adAdapterInstance->preloadInterstitialAd(1080, 1920, true, std::make_shared<AdLoadListener>(), ignoreReady);
  });
  Guarded("preloadImageInterstitialAd", [&] { adAdapterInstance->preloadImageInterstitialAd(ignoreReady); });
}

// The new timer is due immediately and makes its first pass before this returns.
void AdManager::StartTimer(TimerKind kind) {
  timers_.push_back({kind, now_, false});
  RunTimerPass(timers_.back());
}

void AdManager::RunTimerPass(PreloadTimer& timer) {
  // Copy what the pass needs: a preload may add timers and move the vector.
  TimerKind kind = timer.kind;
  // The index stays valid when timers are appended during the pass, while the reference parameter
  // may not.
  size_t index = size_t(&timer - timers_.data());
  if (kind == TimerKind::Interstitial) {
    Log("preload Interstitial video!");
    doPreloadInterstitial(false);
  } else {
    Log("preload reward video!");
    doPreloadReward(false);
  }
  PreloadTimer& t = timers_[index];
  // The interval is read anew on each pass, so a changed configuration takes effect from the next
  // one. Zero or less makes this a single preload. The next pass counts from now: at now_ = 100
  // with an interval of 30 it is due at 130, and a jump to 200 causes one pass, not several.
  int interval = GameConfig().getAdLoadInterval();
  if (interval <= 0)
    t.done = true;
  else
    t.nextAt = now_ + interval;
}

void AdManager::Tick(double deltaSeconds) {
  // The timers' clock never runs backwards; a zero or negative step leaves it alone but still
  // serves timers that are due.
  if (deltaSeconds > 0) now_ += deltaSeconds;
  // The size is read on every round and entries are reached by index, because a pass may append
  // timers.
  for (size_t i = 0; i < timers_.size(); ++i)
    if (!timers_[i].done && timers_[i].nextAt <= now_) RunTimerPass(timers_[i]);
  // Finished timers are removed only after the loop, so indices do not shift while passes are
  // running.
  std::erase_if(timers_, [](const PreloadTimer& t) { return t.done; });
}

// Finished timers can remain in the list until the next Tick, so the size of the list is not the
// answer.
size_t AdManager::RunningTimers() const {
  size_t n = 0;
  for (const auto& t : timers_) n += t.done ? 0 : 1;
  return n;
}

void AdManager::preloadAd(bool ignoreReady) {
  // A one-off load that starts no timer, and only when the configuration permits manual loading.
  if (!adAdapterInstance || !GameConfig().shouldOpenADManualLoad()) return;
  doPreloadReward(ignoreReady);
  doPreloadInterstitial(ignoreReady);
}

// Starts a timer, not just one load: with a positive interval the preload repeats, in addition to
// timers already running.
void AdManager::preloadRewardAd() { StartTimer(TimerKind::Reward); }

void AdManager::preloadInterstitialAd() { StartTimer(TimerKind::Interstitial); }

void AdManager::LogPreloadAfterClose() {
  Log(std::string("shouldPreloadAfterClose:") + TrueFalse(GameConfig().shouldPreloadAdAfterClose()));
}

void AdManager::RunHooks(const std::vector<Action>& hooks, const char* name) {
  // Walks a copy, so a hook may add or remove hooks while it runs; such changes apply from the
  // next run. Each hook is guarded on its own, so one that throws does not stop the rest.
  for (const Action& hook : std::vector<Action>(hooks)) {
    if (!hook) continue;
    Guarded(name, hook);
  }
}

// Counts a show out once, however many endings are reported for it. With two shows active the
// first ending gives 1 and the flag stays true; the second gives 0 and clears it.
void AdManager::EndShow(ShowState& show, int& active, bool& flag) {
  if (show.ended) return;
  show.ended = true;
  active = active > 0 ? active - 1 : 0;
  flag = active > 0;
}

// Expects the listener returned by WrapShow: its error handler tells the caller and takes the show
// off the active count. There is no ad code at this point, hence the empty first argument.
void AdManager::ShowFailed(const AdShowListenerPtr& listener, const char* what, const std::string& message) {
  LogError(std::string("AdManager ") + what + ": " + message);
  listener->onError("", message);
}

// Saves the caller's callbacks and replaces them on the same listener object with versions that
// also do the manager's bookkeeping. The three new callbacks share one ShowState, so they agree on
// whether the show has ended. The counter, flag and hook list are held by pointer and must be
// members of this manager; the callbacks therefore check alive before touching them.
AdShowListenerPtr AdManager::WrapShow(AdShowListenerPtr listener, const std::string& kind,
                                      std::function<void(const AdInfo*)> closeHandler,
                                      const std::vector<Action>& closeHooks, void (AdManager::*preload)(bool),
                                      int& active, bool& showing) {
  if (!listener) listener = std::make_shared<AdShowListener>();
  TTListenerParams3 callerClose = listener->onCloseListener;
  TTListenerParams1 callerDismiss = listener->onDissmissListener;
  TTListenerParams2 callerError = listener->onErrorListener;
  std::weak_ptr<bool> alive = alive_;
  auto show = std::make_shared<ShowState>();
  int* activeShows = &active;
  bool* showingFlag = &showing;
  const std::vector<Action>* hooks = &closeHooks;
  // Ends the show; after a close or dismiss the next ad of the kind may be preloaded.
  auto finish = [this, show, preload, activeShows, showingFlag](bool preloadNext) {
    // The preload comes before EndShow, so the showing flag is still set while it runs.
    if (preloadNext && GameConfig().shouldPreloadAdAfterClose()) {
      Log("preload after close!");
      (this->*preload)(false);
    }
    EndShow(*show, *activeShows, *showingFlag);
  };

  listener->onCloseListener = [this, alive, show, kind, callerClose, closeHandler, hooks, finish](
                                  const std::string& codeID, const AdInfo* adInfo) {
    // A network that reports a second end is not paid twice.
    if (show->closed) return Log(kind + " already closed: " + codeID);
    // Set before any callback runs, so a second report arriving from inside one is already
    // ignored.
    show->closed = true;
    if (callerClose) Guarded((kind + " close callback").c_str(), [&] { callerClose(codeID, adInfo); });
    // The caller's callback has run by now, so it gets its result even if the manager is gone.
    // Checking after it also covers a callback that destroys the manager. Everything below uses
    // members.
    if (alive.expired()) return;
    Guarded((kind + " close handler").c_str(), [&] {
      if (closeHandler) closeHandler(adInfo);
      // The list is read when the ad closes, so hooks added while it was showing run too.
      RunHooks(*hooks, (kind + " close hooks").c_str());
    });
    finish(true);
  };
  listener->onDissmissListener = [alive, show, kind, callerDismiss, finish](const std::string& codeID) {
    if (show->closed) return Log(kind + " already closed: " + codeID);
    // Shares the mark with the close handler: whichever comes first wins. A dismissal runs neither
    // the close handler nor the close hooks, so for a rewarded video RewardVideoClosed is not
    // called.
    show->closed = true;
    if (callerDismiss) Guarded((kind + " dismiss callback").c_str(), [&] { callerDismiss(codeID); });
    if (alive.expired()) return;
    finish(true);
  };
  // A show that nothing can serve, or that the network fails, ends here: the
  // caller hears of it and the showing flag does not stay set.
  listener->onErrorListener = [alive, kind, callerError, finish](const std::string& codeID,
                                                                const std::string& message) {
    if (callerError) Guarded((kind + " error callback").c_str(), [&] { callerError(codeID, message); });
    if (alive.expired()) return;
    // Ends the show without preloading. It does not set closed, so a close reported after an error
    // still reaches the caller, while EndShow sees that the show has ended and does not count it
    // out twice.
    finish(false);
  };
  return listener;
}

// --- rewarded video -------------------------------------------------------

void AdManager::ShowRewardBasedVideoWithKey(AdShowListenerPtr listener, const std::string& position) {
  // The optional preload comes first, so an ad can be requested before the show asks for one. Then
  // the listener is wrapped, the show counted in, the hooks run and the adapter called.
  if (GameConfig().shouldPreloadAdBeforeShow()) {
    doPreloadInterstitial(false);
    doPreloadReward(false);
  }
  LogPreloadAfterClose();
  if (!listener) listener = std::make_shared<AdShowListener>();

  listener = WrapShow(std::move(listener), "reward video",
                      [](const AdInfo* adInfo) { AdEnvironment::Current().RewardVideoClosed(adInfo); },
                      rewardCloseAction, &AdManager::doPreloadReward, activeRewardShows_, isShowReward_);
  // The show must be counted before the adapter is called, because the adapter may report the end
  // within that call. Counted afterwards, the ending would find 0 and leave it at 0, and the late
  // increment would leave one show active for good.
  ++activeRewardShows_;
  isShowReward_ = true;
  RunHooks(rewardShowAction, "rewardShowAction");
  Guarded("trackEvent", [] { AdEnvironment::Current().TrackEvent("RewardVideo_ReqeustShow", nullptr); });
  if (!adAdapterInstance) {
    ShowFailed(listener, "showRewardVideo", "ads are not initialised");
  } else {
    try {
      adAdapterInstance->showRewardVideo(listener, position);
    } catch (...) {
      // An exception becomes an ordinary error report, so the caller hears of it and the show is
      // counted out.
      ShowFailed(listener, "showRewardVideo", What(std::current_exception()));
    }
  }
  // Counts requests, including those that failed.
  AddOne("RewardShowCount");
}

// --- interstitials --------------------------------------------------------

AdShowListenerPtr AdManager::ShowInterstitialReady(AdShowListenerPtr listener, const std::string&) {
  // Common first half of both interstitial kinds. The caller must pass the returned listener to
  // the adapter or to ShowFailed, since the show is already counted as active and only that
  // listener counts it out.
  if (GameConfig().shouldPreloadAdBeforeShow()) {
    doPreloadInterstitial(false);
    doPreloadReward(false);
  }
  if (!listener) listener = std::make_shared<AdShowListener>();
  LogPreloadAfterClose();

  // There is no close handler of its own here, only the hooks. The preload after closing covers
  // both plain and image interstitials, as doPreloadInterstitial requests both.
  listener = WrapShow(std::move(listener), "interstitial", nullptr, interstitialCloseAction,
                      &AdManager::doPreloadInterstitial, activeInterstitialShows_, isShowInterstitial_);
  ++activeInterstitialShows_;
  isShowInterstitial_ = true;
  RunHooks(interstitialShowAction, "interstitialShowAction");
  return listener;
}

void AdManager::ShowInterstitialWithKey(AdShowListenerPtr listener, const std::string& position) {
  // The original listener has been moved away; only the wrapped one may be used from here on.
  AdShowListenerPtr wrapped = ShowInterstitialReady(std::move(listener), position);
  Guarded("trackEvent", [] { AdEnvironment::Current().TrackEvent("Interstitial_RequestShow", nullptr); });
  if (!adAdapterInstance) {
    ShowFailed(wrapped, "showInterstitialAd", "ads are not initialised");
  } else {
    try {
      adAdapterInstance->showInterstitialAd(wrapped, position);
    } catch (...) {
      ShowFailed(wrapped, "showInterstitialAd", What(std::current_exception()));
    }
  }
  AddOne("InterstitialShowCount");
}

void AdManager::ShowImageInterstitialWithKey(AdShowListenerPtr listener, const std::string& position) {
  // Uses the same counter, flag and hooks as the plain interstitial, so isShowInterstitial_ covers
  // both kinds.
  AdShowListenerPtr wrapped = ShowInterstitialReady(std::move(listener), position);
  Guarded("trackEvent", [] { AdEnvironment::Current().TrackEvent("ImageInterstitial_RequestShow", nullptr); });
  if (!adAdapterInstance) {
    ShowFailed(wrapped, "showImageInterstitialAd", "ads are not initialised");
  } else {
    try {
      adAdapterInstance->showImageInterstitialAd(wrapped, position);
    } catch (...) {
      ShowFailed(wrapped, "showImageInterstitialAd", What(std::current_exception()));
    }
  }
  AddOne("ImageInterstitialShowCount");
}

// --- readiness ------------------------------------------------------------

void AdManager::Report(bool answer, bool& last, int& count, const char* event, const char* key, bool track) {
  // Length of the current run of equal answers, compared before last is overwritten. After three
  // times True a further True gives 4 and a False gives 1. The run is kept up even when nothing is
  // tracked.
  count = answer == last ? count + 1 : 1;
  last = answer;
  if (!track) return;
  EventParams params{{key, TrueFalse(answer)}, {"numCount", std::to_string(count)}};
  Guarded("trackEvent", [&] { AdEnvironment::Current().TrackEvent(event, &params); });
}

bool AdManager::canShowRewardAd(bool trackingEvent) {
  if (!adAdapterInstance) return false;
  bool answer = false;
  // If the adapter throws, answer stays false and the ad counts as not ready.
  Guarded("canShowRewardAd", [&] { answer = adAdapterInstance->canShowRewardAd(); });
  // The preload serves a later check; the answer already obtained is still the one reported and
  // returned.
  if (!answer && trackingEvent && GameConfig().shouldPreLoadBeforeCheck()) doPreloadReward(false);
  Report(answer, isLastRewardCanShow, rewardShowCount, "CanShowReward", "canShow", trackingEvent);
  return answer;
}

bool AdManager::canShowHighRewardAdPrice(float price, bool trackingEvent) {
  if (!adAdapterInstance) return false;
  bool answer = false;
  Guarded("canShowHighRewardAdPrice", [&] { answer = adAdapterInstance->canShowHighRewardAdPrice(price); });
  if (!answer && trackingEvent && GameConfig().shouldPreLoadBeforeCheck()) doPreloadReward(false);
  // High-price checks keep a run of their own, apart from the plain reward check.
  Report(answer, isLastHighRewardCanShow, rewardHighShowCount, "canShowHighReward", "canShowHighReward",
         trackingEvent);
  return answer;
}

bool AdManager::canShowHighInterstitialAdPrice(float price, bool trackingEvent) {
  if (!adAdapterInstance) return false;
  bool answer = false;
  Guarded("canShowHighInterstitialAdPrice",
          [&] { answer = adAdapterInstance->canShowHighInterstitialAdPrice(price); });
  // The check preloads a rewarded video, not an interstitial.
  if (!answer && trackingEvent && GameConfig().shouldPreLoadBeforeCheck()) doPreloadReward(false);
  Report(answer, isLastHighInterstitialCanShow, interstitialHighShowCount, "canShowHighInterstitial",
         "canShowHighInterstitial", trackingEvent);
  return answer;
}

bool AdManager::canShowInterstitialAd() {
  if (!adAdapterInstance) return false;
  bool answer = false;
  Guarded("canShowInterstitialAd", [&] { answer = adAdapterInstance->canShowInterstitialAd(); });
  // This check has no tracking switch and reports every answer obtained with an adapter present.
  Report(answer, isLastInterstitialCanShow, interstitialShowCount, "CanShowInterstitial", "canShow", true);
  if (!answer && GameConfig().shouldPreLoadBeforeCheck()) doPreloadInterstitial(false);
  return answer;
}

bool AdManager::canShowImageInterstitialAd() {
  if (!adAdapterInstance) return false;
  bool answer = false;
  Guarded("canShowImageInterstitialAd", [&] { answer = adAdapterInstance->canShowImageInterstitialAd(); });
  // Continues the same run of answers as canShowInterstitialAd, under another event name.
  Report(answer, isLastInterstitialCanShow, interstitialShowCount, "CanShowImageInterstitial", "canShow", true);
  if (!answer && GameConfig().shouldPreLoadBeforeCheck()) doPreloadInterstitial(false);
  return answer;
}

// --- banner and native ----------------------------------------------------

void AdManager::showBannerAd() {
  // The wish is recorded even without an adapter, so that InitAd can carry it out later.
  needShowBanner = true;
  isShowBanner = true;
  if (!adAdapterInstance) return;
  Guarded("showBannerAd",
          [&] { adAdapterInstance->showBannerAd(0, 0, false, std::make_shared<AdShowListener>()); });
}

void AdManager::hideBanner() {
  // Also cancels a banner that was requested before InitAd and not yet shown.
  needShowBanner = false;
  isShowBanner = false;
  if (adAdapterInstance) Guarded("hideBanner", [&] { adAdapterInstance->hideBanner(); });
}

engine::Canvas* AdManager::GetCancas(engine::RectTransform* rect) {
  // The search starts at the parent, so a canvas on the slot's own object is not considered; the
  // nearest one above wins.
  for (engine::RectTransform* t = rect ? rect->parent() : nullptr; t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
  return nullptr;
}

void AdManager::showNative(engine::RectTransform* rect, int bound, int style, const std::string& position,
                           engine::Canvas* canvas) {
  if (!rect) {
    LogError("AdManager showNative: no slot rectangle");
    return;
  }
  if (!canvas) canvas = GetCancas(rect);
  NativePlacement p;
  const float sh = float(AdEnvironment::Current().ScreenHeight());
  if (canvas) {
    // Screen pixels of the pivot (y down), turned into y counted up from the bottom.
    engine::Vector2 screen = canvas->worldToScreen().Apply(rect->position());
    p.screenX = screen.x;
    p.screenY = sh - screen.y;
    p.scaleFactor = canvas->scaleFactor();
  } else {
    LogError("AdManager showNative: the slot has no canvas above it");
    // Without a canvas the position is taken as screen pixels directly, and the placement keeps
    // its default scale factor.
    p.screenX = rect->position().x;
    p.screenY = sh - rect->position().y;
  }
  p.rectHeight = rect->size().y;
  showNative(p, bound, style, position);
  // Must follow the call above, which clears both handles; set earlier they would be lost, and
  // showLastNative could not measure the slot again.
  lastNativeRect = rect;
  lastNativeCanvas = canvas;
}

void AdManager::showNative(const NativePlacement& p, int bound, int style, const std::string& position) {
  lastNativeRect.Reset();
  lastNativeCanvas.Reset();
  lastNative = p;
  _bound = bound;
  _style = style;
  _pos = position;
  isShowingNative = true;
  AdEnvironment& env = AdEnvironment::Current();
  const float sw = float(env.ScreenWidth());
  const float sh = float(env.ScreenHeight());
  std::ostringstream point;
  point << "(" << p.screenX << ", " << p.screenY << ")";
  // A position outside the screen is only logged; the ad is still requested there.
  if (std::fabs(p.screenX) > sw || p.screenY < 0 || p.screenX < 0 || std::fabs(p.screenY) > sh)
    LogError("原生的播放位置可能有误！请及时修复" + point.str());
  int hPx = int(std::floor(p.rectHeight * p.scaleFactor));
  // Turns the height counted from the bottom back into a distance from the top, less half the
  // slot's height. With a screen height of 960, screenY 300, rectHeight 100 and scale 1.5, hPx is
  // 150 and top is 960 - 300 - 75 = 585.
  int top = int(std::floor(sh - p.screenY - float(hPx / 2)));
  NativeADSizeCalc& slot = NativeADSizeCalc::Instance();
  int left = slot.GetNativeLeft();
  int width = slot.GetNaiveWidth();
  int height = slot.GetNativeHeight();
  std::ostringstream line;
  line << ">>>>>top" << top << ">>>>>left" << left << ">>>>>width" << width << ">>>>>height" << height
       << "\n>>>>>screenPos" << point.str();
  Log(line.str());
  if (!adAdapterInstance) return;
  Guarded("showNative", [&] {
    // The margin moves the left and top edges inwards and shortens the size by the same amount, so
    // the right and bottom edges stay put: left 20, width 500 and bound 10 become 30 and 490,
    // still ending at 520.
    adAdapterInstance->showNative(float(left + bound), float(top + bound), float(width - bound),
                                  float(height - bound), position);
  });
}

void AdManager::hideNative() {
  if (adAdapterInstance) Guarded("hideNative", [&] { adAdapterInstance->hideNative(); });
  // The remembered placement is kept, so showLastNative can bring the ad back.
  isShowingNative = false;
}

void AdManager::showLastNative() {
  // A remembered rectangle is measured again, so a slot that has moved is followed; otherwise the
  // stored numbers are reused. With neither, nothing happens.
  if (engine::RectTransform* rect = lastNativeRect.get())
    showNative(rect, _bound, _style, _pos, lastNativeCanvas.get());
  else if (lastNative)
    showNative(*lastNative, _bound, _style, _pos);
}

// --- splash ---------------------------------------------------------------

void AdManager::showSplash() {
  int64_t now = AdEnvironment::Current().NowMillis();
  // The first splash always passes, as no time is stored yet. A re-enter time of 5 minutes blocks
  // requests for 300000 ms; the product is formed in 64 bits so that it cannot overflow an int.
  if (lastShowSplashTime && now - *lastShowSplashTime < int64_t(ReenterAdMinutes()) * 60 * 1000) return;
  lastShowSplashTime = now;
  isFirstShowSplash = true;
  if (adAdapterInstance) Guarded("showSplash", [&] { adAdapterInstance->showSplash(); });
}

void AdManager::PreProcess() {
  // Meant for the time before InitAd; once an adapter exists it does nothing.
  if (adAdapterInstance) return;
  std::optional<AdConfig> config = LoadStoredConfig();
  // The built-in configuration steps in both when nothing is stored and when the stored text
  // cannot be read.
  if (!config) config = AdEnvironment::Current().LocalAdConfig();
  if (!config) return;
  firstAdConfig = config;
  if (isFirstShowSplash || !config->enableSplash) return;
  if (preSplashAction) {
    // Set before the action runs, so InitAd will not ask for another splash even if the action
    // throws.
    isFirstShowSplash = true;
    Guarded("preSplashAction",
            [&] { preSplashAction(config->splashID, Text(config->app_id), Text(config->slot_id), Text(config->adsourceId)); });
  }
}

// --- stored configuration ---------------------------------------------------

void AdManager::SaveConfig(const AdConfig& config) {
  AdEnvironment::Current().SetString(SAVE_CONFIG_NAME, AdConfigToJson(config));
}

std::optional<AdConfig> AdManager::LoadStoredConfig() {
  std::string text = AdEnvironment::Current().GetString(SAVE_CONFIG_NAME, "");
  // Nothing stored yet is a normal case and is not logged, unlike text that fails to parse.
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<AdConfig> config = AdConfigFromJson(text, &error);
  if (!config) LogError("解析本地广告配置出错" + error);
  return config;
}

}  // namespace ads

/*
 * Runs the simulated ads on a game clock that moves only in Tick. StartLoad queues a slot and a
 * later Tick makes it ready or failed; ShowFullScreen puts one ad in current_, Tick counts it
 * down, and Finish takes it away and reports how it ended. Listeners are called directly from
 * these methods and may call back into the network, so state is updated and listeners are copied
 * or moved out before such calls. The view is optional and does not affect timers or callbacks.
 */
#include "ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ads/AdEnvironment.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace ads {

namespace {

double SettingSeconds(const std::string& key, double fallback) {
  std::string text = AdEnvironment::Current().Setting(key);
  if (text.empty()) return fallback;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // Accepts 0 to 3600 inclusive: "2.5" is used, while "5s", "-1", "3601" and NaN log a warning and
  // give the fallback.
  if (end == text.c_str() || *end != '\0' || !(v >= 0) || v > 3600) {
    engine::Debug::LogWarning("ignoring setting " + key + "=" + text + ": not a number of seconds");
    return fallback;
  }
  return v;
}

const char* AdUnitFormat(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Reward:
      return "RewardedVideo";
    case SimulatedAdKind::Interstitial:
      return "Interstitial";
    case SimulatedAdKind::ImageInterstitial:
      return "ImageInterstitial";
    case SimulatedAdKind::Splash:
      return "Splash";
  }
  return "";
}

// The impression record an ad library attaches to its show event.
std::string CallbackInfo(const SimulatedAdNetwork::ShowRequest& r) {
  engine::json info = {{"id", r.codeID},
                       {"network_firm_id", 0},
                       {"adsource_id", r.revenue.ad_source_id},
                       {"adsource_index", 0},
                       {"adsource_price", r.revenue.ecpm},
                       {"adsource_isheaderbidding", 0},
                       {"publisher_revenue", r.revenue.price},
                       {"currency", "CNY"},
                       {"precision", "estimated"},
                       {"adunit_format", AdUnitFormat(r.kind)},
                       {"network_placement_id", r.codeID},
                       {"channel", "desktop"}};
  return engine::JsonText(info);
}

const char* ImpressionEvent(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Reward:
      return "Uparpu_RewardedVideo_Show";
    case SimulatedAdKind::Interstitial:
      return "Uparpu_Interstitial_Show";
    case SimulatedAdKind::ImageInterstitial:
      return "Uparpu_Image_Interstitial_Show";
    case SimulatedAdKind::Splash:
      return "Uparpu_Splash_Show";
  }
  return "";
}

// Null view: the network still runs its timers and callbacks without a screen.
class LogOnlyView : public SimulatedAdView {
 public:
  void ShowFullScreen(const std::string& network, SimulatedAdKind, int secondsLeft) override {
    engine::Debug::Log("simulated ad on screen: " + network + " " + std::to_string(secondsLeft) + "s");
  }
  void SetCountdown(int) override {}
  void HideFullScreen() override {}
  void ShowBanner(const std::string& network, bool) override { engine::Debug::Log("simulated banner: " + network); }
  void HideBanner() override {}
  void ShowNative(const std::string& network, float, float, float, float) override {
    engine::Debug::Log("simulated native ad: " + network);
  }
  void HideNative() override {}
};

}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
  // Created on the first call and shared by all adapters, which is what limits them to one
  // full-screen ad between them.
  static SimulatedAdNetwork network;
  return network;
}

void SimulatedAdNetwork::SetView(std::shared_ptr<SimulatedAdView> view) { view_ = std::move(view); }

SimulatedAdBehaviour SimulatedAdNetwork::BehaviourFor(const std::string& adID) {
  AdEnvironment& env = AdEnvironment::Current();
  std::string text = env.Setting("ads.behaviour." + adID);
  // The network's own setting wins over the general one: with ads.behaviour=fail and
  // ads.behaviour.X=normal, only X loads.
  if (text.empty()) text = env.Setting("ads.behaviour");
  if (text.empty() || text == "normal") return SimulatedAdBehaviour::Normal;
  if (text == "fail") return SimulatedAdBehaviour::FailToLoad;
  if (text == "nofill") return SimulatedAdBehaviour::NoFill;
  if (text == "dismiss") return SimulatedAdBehaviour::DismissEarly;
  engine::Debug::LogWarning("unknown ads.behaviour \"" + text + "\" (normal, fail, nofill, dismiss); using normal");
  return SimulatedAdBehaviour::Normal;
}

double SimulatedAdNetwork::LoadDelaySeconds() const { return SettingSeconds("ads.loadDelay", 1.0); }

double SimulatedAdNetwork::CountdownSeconds(SimulatedAdKind kind) const {
  // The fallback depends on the kind, but a valid ads.countdown setting replaces it for all kinds
  // alike.
  double fallback = kind == SimulatedAdKind::Reward ? 5.0 : 3.0;
  return SettingSeconds("ads.countdown", fallback);
}

void SimulatedAdNetwork::StartLoad(const std::shared_ptr<SimulatedAdSlot>& slot, SimulatedAdBehaviour behaviour) {
  slot->state = SimulatedAdSlot::State::Loading;
  // With the clock at 10 and a delay of 1 the load is due at 11. Even a delay of 0 waits for the
  // next Tick, so no load listener runs inside StartLoad.
  slot->readyAt = now_ + LoadDelaySeconds();
  // The outcome is fixed here; changing the behaviour setting during the load does not alter it.
  slot->willFail = behaviour == SimulatedAdBehaviour::FailToLoad || behaviour == SimulatedAdBehaviour::NoFill;
  slot->failMessage = behaviour == SimulatedAdBehaviour::NoFill ? "no fill" : "network error";
  loading_.push_back(slot);
}

void SimulatedAdNetwork::ShowFullScreen(ShowRequest request) {
  // The refused request is not queued. The ad on screen carries on untouched, and the caller hears
  // of it through onError.
  if (current_) {
    engine::Debug::LogWarning("simulated network: another ad is on screen");
    if (request.listener) request.listener->onError(request.codeID, "another ad is on screen");
    return;
  }
  Showing showing;
  // Read before the request is moved away on the next line, and fixed for the whole show.
  showing.countdown = CountdownSeconds(request.kind);
  showing.request = std::move(request);
  current_ = std::move(showing);
  const ShowRequest& r = current_->request;
  // Rounded up, so a countdown of 2.5 starts at 3 on screen.
  int seconds = int(std::ceil(current_->countdown));
  // Remembered so that Tick calls the view only when the whole second changes.
  current_->lastSecondsShown = seconds;
  if (view_)
    view_->ShowFullScreen(r.network, r.kind, seconds);
  else
    LogOnlyView().ShowFullScreen(r.network, r.kind, seconds);
  EventParams params{{"position", r.position}, {"network", r.network}};
  EventParams adInfo{{"callbackInfo", CallbackInfo(r)}};
  AdEnvironment::Current().TrackEvent(ImpressionEvent(r.kind), &params, &adInfo);
  // r points into current_, which the callback may clear by closing the ad. The copies keep the
  // listener and its id alive until onAdShow returns.
  AdShowListenerPtr listener = r.listener;
  std::string code = r.codeID;
  if (listener) listener->onAdShow(code);
}

int SimulatedAdNetwork::SecondsLeft() const {
  // Once the end is reached the answer stays 0 while the ad waits to be closed.
  if (!current_ || current_->watchedToEnd) return 0;
  // A small tolerance keeps summed frame steps from showing a second too many.
  return std::max(0, int(std::ceil(current_->countdown - current_->elapsed - 1e-6)));
}

void SimulatedAdNetwork::ShowBanner(const std::string& network, bool showAtTop) {
  bannerShown_ = true;
  if (view_) view_->ShowBanner(network, showAtTop);
  EventParams params{{"network", network}};
  AdEnvironment::Current().TrackEvent("Uparpu_Banner_Show", &params);
}

void SimulatedAdNetwork::HideBanner() {
  // The view is told to hide only a banner that was shown, so repeated calls do nothing.
  if (bannerShown_ && view_) view_->HideBanner();
  bannerShown_ = false;
}

void SimulatedAdNetwork::ShowNative(const std::string& network, float x, float y, float width, float height) {
  nativeShown_ = true;
  if (view_) view_->ShowNative(network, x, y, width, height);
  EventParams params{{"network", network}};
  AdEnvironment::Current().TrackEvent("Uparpu_Native_Show", &params);
}

void SimulatedAdNetwork::HideNative() {
  if (nativeShown_ && view_) view_->HideNative();
  nativeShown_ = false;
}

// Loads are finished first, then the current ad's countdown advances. A negative step moves
// neither the clock nor the countdown back.
void SimulatedAdNetwork::Tick(double deltaSeconds) {
  if (deltaSeconds > 0) now_ += deltaSeconds;

  // Finish due loads; callbacks may start new loads, so work on a copy.
  std::vector<std::shared_ptr<SimulatedAdSlot>> due;
  std::erase_if(loading_, [&](const std::weak_ptr<SimulatedAdSlot>& weak) {
    auto slot = weak.lock();
    // Drops slots whose adapter is gone and slots that are no longer loading; their listeners are
    // not called from here.
    if (!slot || slot->state != SimulatedAdSlot::State::Loading) return true;
    if (slot->readyAt > now_) return false;
    due.push_back(slot);
    return true;
  });
  for (auto& slot : due) {
    // Moved out before the call, because the callback may preload the same slot again and store a
    // new listener in it.
    AdLoadListenerPtr listener = std::move(slot->listener);
    if (slot->willFail) {
      slot->state = SimulatedAdSlot::State::Empty;
      if (listener) listener->onError(slot->codeID, slot->failMessage);
    } else {
      // Set before onSuccess, so a listener can show the ad at once and canShow already answers
      // true.
      slot->state = SimulatedAdSlot::State::Ready;
      if (listener) listener->onSuccess(slot->codeID);
    }
  }

  if (!current_) return;
  current_->elapsed += std::max(0.0, deltaSeconds);
  const ShowRequest& r = current_->request;
  // Comes at one second or half the countdown, whichever is sooner: 1 for a countdown of 5, 0.75
  // for 1.5. Checked before the normal end, so one long step still dismisses the ad instead of
  // completing it.
  if (r.dismissEarly && current_->elapsed >= std::min(1.0, current_->countdown / 2)) {
    Finish(Ending::Dismissed);
    // Finish has cleared current_, so r must not be used past this point.
    return;
  }
  // The flag makes this branch run once per ad, so onComplete cannot repeat on later ticks while
  // the ad waits for its close.
  if (!current_->watchedToEnd && current_->elapsed >= current_->countdown) {
    current_->watchedToEnd = true;
    if (view_) view_->SetCountdown(0);
    current_->lastSecondsShown = 0;
    // A splash closes by itself at zero; the other kinds stay on screen until CloseTapped.
    if (r.kind == SimulatedAdKind::Splash) {
      Finish(Ending::Closed);
      return;
    }
    AdShowListenerPtr listener = r.listener;
    if (r.kind == SimulatedAdKind::Reward && listener) listener->onComplete(r.codeID);
    return;
  }
  int seconds = SecondsLeft();
  // With a countdown of 5 and steps of 0.1 the view is updated about once a second, not on each
  // tick. After the end both values are 0 and nothing more is sent.
  if (seconds != current_->lastSecondsShown) {
    current_->lastSecondsShown = seconds;
    if (view_) view_->SetCountdown(seconds);
  }
}

// An interstitial, image interstitial or splash may be closed at any moment and still counts as
// closed, with its revenue reported. There is no effect when no ad is on screen.
void SimulatedAdNetwork::CloseTapped() {
  if (!current_) return;
  // A rewarded video closed before its end pays nothing.
  if (current_->request.kind == SimulatedAdKind::Reward && !current_->watchedToEnd)
    Finish(Ending::Dismissed);
  else
    Finish(Ending::Closed);
}

void SimulatedAdNetwork::AdTapped() {
  if (!current_) return;
  // Copied for the same reason as in ShowFullScreen: the callback may end the ad. A tap by itself
  // neither closes it nor stops its countdown.
  AdShowListenerPtr listener = current_->request.listener;
  std::string code = current_->request.codeID;
  if (listener) listener->onAdClicked(code);
}

void SimulatedAdNetwork::Finish(Ending ending) {
  // Take the ad off screen before calling back, so a callback may show the next one.
  ShowRequest r = std::move(current_->request);
  // Until this reset ShowFullScreen would refuse a new ad. The view is hidden before the callback
  // too, so it cannot hide an ad that the callback has just shown.
  current_.reset();
  if (view_) view_->HideFullScreen();
  if (!r.listener) return;
  // Exactly one of the two is called per finished ad, and only onClose carries the revenue record.
  if (ending == Ending::Dismissed)
    r.listener->onDissmiss(r.codeID);
  else
    r.listener->onClose(r.codeID, &r.revenue);
}

// Calls neither listeners nor the view, and leaves the installed view in place.
void SimulatedAdNetwork::Reset() {
  loading_.clear();
  current_.reset();
  bannerShown_ = false;
  nativeShown_ = false;
  now_ = 0;
}

}  // namespace ads

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdInfo.h"
#include "ads/AdLoadListener.h"
#include "ads/AdShowListener.h"
#include "ads/SimulatedAdView.h"

namespace ads {

// How the simulated network behaves, set by `--config ads.behaviour=...` (every
// network) or `ads.behaviour.<adID>=...` (one network).
enum class SimulatedAdBehaviour { Normal, FailToLoad, NoFill, DismissEarly };

// One loadable ad of one network adapter (a rewarded video, an interstitial or an
// image interstitial). Owned by the adapter; the network finishes its load.
struct SimulatedAdSlot {
  enum class State { Empty, Loading, Ready };
  State state = State::Empty;
  double readyAt = 0;  // game time the load finishes
  bool willFail = false;
  std::string failMessage;
  std::string codeID;
  AdLoadListenerPtr listener;
};

// The desktop stand-in for every ad network: loads finish after a short delay
// of game time, shows run one full-screen placeholder ad at a time with a
// countdown, and a rewarded video pays (onComplete, then onClose with a revenue
// record) only when watched to the end.
class SimulatedAdNetwork {
 public:
  struct ShowRequest {
    std::string network;
    SimulatedAdKind kind = SimulatedAdKind::Reward;
    std::string codeID;
    std::string position;
    AdShowListenerPtr listener;  // may be null (splash)
    AdInfo revenue;
    bool dismissEarly = false;
  };

  static SimulatedAdNetwork& Instance();

  void SetView(std::shared_ptr<SimulatedAdView> view);

  // Settings, read live from `--config`.
  static SimulatedAdBehaviour BehaviourFor(const std::string& adID);
  double LoadDelaySeconds() const;
  double CountdownSeconds(SimulatedAdKind kind) const;

  // Starts loading a slot; the load ends on a later Tick.
  void StartLoad(const std::shared_ptr<SimulatedAdSlot>& slot, SimulatedAdBehaviour behaviour);
  // Shows a full-screen ad; answers onError when another one is on screen.
  void ShowFullScreen(ShowRequest request);
  bool IsShowingFullScreen() const { return current_.has_value(); }
  // Seconds left on the current ad's countdown (0 when none or done).
  int SecondsLeft() const;

  void ShowBanner(const std::string& network, bool showAtTop);
  void HideBanner();
  bool IsShowingBanner() const { return bannerShown_; }
  void ShowNative(const std::string& network, float x, float y, float width, float height);
  void HideNative();
  bool IsShowingNative() const { return nativeShown_; }

  // Advances game time: finishes loads and runs the countdown.
  void Tick(double deltaSeconds);
  double Now() const { return now_; }

  // From the view: the player tapped the close button, or the ad itself.
  void CloseTapped();
  void AdTapped();

  // Back to the start state (tests).
  void Reset();

 private:
  struct Showing {
    ShowRequest request;
    double elapsed = 0;
    double countdown = 0;
    bool watchedToEnd = false;
    int lastSecondsShown = -1;
  };

  enum class Ending { Closed, Dismissed };
  void Finish(Ending ending);

  std::shared_ptr<SimulatedAdView> view_;
  std::vector<std::weak_ptr<SimulatedAdSlot>> loading_;
  std::optional<Showing> current_;
  bool bannerShown_ = false;
  bool nativeShown_ = false;
  double now_ = 0;
};

}  // namespace ads

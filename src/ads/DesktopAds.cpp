/*
 * Connects the ad layer to the engine's settings and frame loop. Static initialisation declares
 * the settings and registers the start-up and exit hooks, which later call Install and Uninstall.
 * Install puts the environment and the network's view in place and then adds the frame, focus and
 * pause hooks; their ids are kept in one shared list so that Uninstall can remove exactly those.
 */
#include "ads/DesktopAds.h"

#include <memory>
#include <vector>

#include "ads/AdEnvironment.h"
#include "ads/DesktopApplicationState.h"
#include "ads/EngineAdEnvironment.h"
#include "ads/NativeADSizeCalc.h"
#include "ads/SimulatedAdNetwork.h"
#include "ads/SimulatedAdScreen.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

namespace ads {

namespace {

// A function-local static is built on first use, so the list does not depend on the initialisation
// order of other source files.
std::vector<int>& Hooks() {
  static std::vector<int> hooks;
  return hooks;
}

// The constant exists for its initialiser, which runs the registrations without a call from
// elsewhere; the value itself carries no information.
const bool kDeclared = [] {
  using engine::Settings;
  Settings::Declare("ads.behaviour", "normal",
                    "simulated ad networks: normal, fail (loads fail), nofill (no ad to load), dismiss (shows "
                    "end early); ads.behaviour.<adID> sets one network");
  Settings::Declare("ads.loadDelay", "1", "seconds of game time a simulated ad takes to load");
  Settings::Declare("ads.countdown", "", "seconds a simulated full-screen ad runs (default 5 rewarded, 3 others)");
  Settings::Declare("ads.debugAdapter", "simulated",
                    "the \"debug\" ad network: simulated (placeholder ads like every network) or instant (every "
                    "show closes at once without a revenue record)");
  Settings::Declare("ads.ecpm", "", "eCPM the simulated networks report (default: the configured price)");
  // Runs ahead of the scene so that code in the first scene already finds the ad environment
  // installed.
  engine::FrameHooks::AddStartup([] { DesktopAds::Install(); }, engine::FrameHooks::kBeforeSceneOrder);
  // The native slot is made right after the first scene has loaded.
  engine::FrameHooks::AddStartup([] { NativeADSizeCalc::Init(); }, engine::FrameHooks::kSceneLoadedOrder);
  engine::FrameHooks::AddExit([] { DesktopAds::Uninstall(); }, 50);
  return true;
}();

}  // namespace

void DesktopAds::Install() {
  // Makes a repeated Install harmless to the hooks: without it, two calls would leave two tick
  // hooks and advance the network twice per frame.
  Uninstall();
  AdEnvironment::Install(std::make_shared<EngineAdEnvironment>());
  SimulatedAdNetwork::Instance().SetView(std::make_shared<SimulatedAdScreen>());
  auto& hooks = Hooks();
  hooks.push_back(engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] {
    SimulatedAdNetwork::Instance().Tick(engine::Time::deltaTime());
  }));
  hooks.push_back(engine::FrameHooks::AddFocus([](bool focused) {
    DesktopApplicationState::Instance().OnFocusChanged(focused);
  }));
  // Pause and focus feed the same state object, which merges them into one notice per return.
  hooks.push_back(engine::FrameHooks::AddPause([](bool paused) {
    DesktopApplicationState::Instance().OnPaused(paused);
  }));
}

void DesktopAds::Uninstall() {
  // The hooks go first, so no focus event can start another notice after the wait below, and no
  // tick runs once the view has been taken away.
  for (int id : Hooks()) engine::FrameHooks::Remove(id);
  Hooks().clear();
  DesktopApplicationState::Instance().WaitForNotice();
  SimulatedAdNetwork::Instance().SetView(nullptr);
}

}  // namespace ads

// A whole headless run of the app: a rewarded video shown by position through
// the gateway on the simulated network, watched to the end and closed by a
// scripted tap on its close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "ads/AdManager.h"
#include "ads/IAdGameConfig.h"
#include "ads/SimulatedAdNetwork.h"
#include "ads/SimulatedAdScreen.h"
#include "analytics/DataTracker.h"
#include "analytics/DataTrackingManager.h"
#include "platform/app/Application.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ads::test {
namespace {

// Every event the analytics hub hands to its trackers.
class RecordingTracker : public analytics::DataTracker {
 public:
  void init(const std::string&) override {}
  void login() override {}
  void trackEvent(const std::string& name, const std::string&, const analytics::EventParams*,
                  const analytics::EventParams*) override {
    events.push_back(name);
  }
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string&) override {}
  std::vector<std::string> events;
};

struct Outcome {
  bool closed = false;
  bool dismissed = false;
  std::optional<AdInfo> revenue;
  bool showingWhenRequested = false;
  bool showingAfterClose = true;
  int secondsLeftBeforeTap = -1;
};

TEST(RewardVideoEndToEnd, WatchedToTheEndAndClosedByATap) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TEST_BINARY_DIR) / "ads_e2e_state";
  fs::remove_all(dir);
  fs::create_directories(dir);

  // 540x960 window: the close button sits at (495, 55). The video loads within
  // a second, is requested at frame 90 and runs 5 s; the tap comes at frame 420.
  SimulatedAdScreen::Circle close = SimulatedAdScreen::CloseButton(540, 960);
  EXPECT_FLOAT_EQ(close.x, 495);
  EXPECT_FLOAT_EQ(close.y, 55);
  fs::path script = dir / "input.txt";
  std::ofstream(script) << "# tap the close button once the countdown is over\n420 tap 495 55\n";

  RecordingTracker tracker;
  Outcome out;
  auto listener = std::make_shared<AdShowListener>();
  listener->onCloseListener = [&](const std::string&, const AdInfo* info) {
    out.closed = true;
    if (info) out.revenue = *info;
  };
  listener->onDissmissListener = [&](const std::string&) { out.dismissed = true; };

  std::vector<int> hooks;
  hooks.push_back(engine::FrameHooks::AddStartup(
      [&] {
        analytics::DataTrackingManager::Instance().RegisterTracker(&tracker);
        AdConfig sim;
        sim.adID = "sim";
        sim.enableReward = true;
        sim.rewardID = "sim-reward";
        sim.defaultRewardPrice = 42;
        AdManager::Instance().InitAd({sim}, nullptr);
      },
      engine::FrameHooks::kSceneLoadedOrder + 10));
  hooks.push_back(engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [&] {
    AdManager& gw = AdManager::Instance();
    if (engine::Time::frameCount() == 90) {
      ASSERT_TRUE(gw.canShowRewardAd(true));
      gw.ShowRewardBasedVideoWithKey(listener, "EndToEndPosition");
      out.showingWhenRequested = gw.IsShowReward();
    }
    if (engine::Time::frameCount() == 419) out.secondsLeftBeforeTap = SimulatedAdNetwork::Instance().SecondsLeft();
    if (engine::Time::frameCount() == 440) out.showingAfterClose = gw.IsShowReward();
  }));

  engine::AppOptions options;
  options.headless = true;
  options.frames = 450;
  options.stateDir = dir.string();
  options.dataDir = TEST_DATA_DIR;
  options.inputFile = script.string();
  options.screenshot = (dir / "last.png").string();
  int exitCode = engine::Application(options).Run();
  for (int id : hooks) engine::FrameHooks::Remove(id);

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(out.showingWhenRequested);
  EXPECT_EQ(out.secondsLeftBeforeTap, 0);
  EXPECT_TRUE(out.closed);
  EXPECT_FALSE(out.dismissed);
  ASSERT_TRUE(out.revenue);
  EXPECT_DOUBLE_EQ(out.revenue->ecpm, 42);
  EXPECT_FALSE(out.showingAfterClose);

  auto count = [&](const std::string& name) { return std::count(tracker.events.begin(), tracker.events.end(), name); };
  EXPECT_EQ(count("CanShowReward"), 1);
  EXPECT_EQ(count("RewardVideo_ReqeustShow"), 1);
  EXPECT_EQ(count("Uparpu_RewardedVideo_Show"), 1);

  // The counter was written to the preference store on disk.
  engine::PlayerPrefs::Open(dir.string());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardShowCount", 0), 1);
  engine::PlayerPrefs::Close();
  AdManager::ResetInstanceForTest();
}

}  // namespace
}  // namespace ads::test

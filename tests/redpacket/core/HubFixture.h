/*
 * Lets a test drive the red-packet hub frame by frame and then look at what it asked of the game
 * around it. SetUp puts fakes into the process-wide hooks, services and window manager, and their
 * callbacks write into the fixture's members. A test starts the hub with StartOffline, or with
 * StartServer and then StartCore, and moves it on with Frame, RunUntil or Settle. TearDown
 * delivers late answers while the fakes are still installed and only then takes the shared state
 * apart.
 */
#pragma once
// Fixture for the red-packet hub: a fresh scene, frame time and wall clock,
// a fake game listener, a window manager that records what opens, badges in
// a map, recorded analytics, ads and tips, and (for the tests that talk to a
// server) the local red-packet server on a free port of 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/TestClock.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/routine/RoutineScheduler.h"
#include "redpacket-server/RedPacketServer.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketListener.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/core/RedPacketServerFixture.h"

namespace hub_test {

namespace rp = quvi::cashRedPacket;

// Counts or records the calls that tests ask about and ignores the others. An ad request is always
// accepted but never reports an outcome by itself.
class FakeListener : public rp::RedPacketListener {
 public:
  // GetRedPacketConfig hands out a copy, so the fields are set before the hub starts: a later
  // change does not reach a copy already fetched.
  rp::RedPacketConfig config;
  int initSuccess = 0, gamePassOpen = 0, weChatLoginFail = 0, reLogin = 0, headIcon = 0;
  std::vector<std::string> rewardPositions, interstitialPositions;
  ads::AdShowListenerPtr lastRewardListener;

  void onOpen() override {}
  void onInitSuccess(const rp::GCNewLogin*) override { ++initSuccess; }
  void onRedPacketOpenCount() override {}
  void onRedPacketCloseCount() override {}
  void OnGamePassOpen(bool) override { ++gamePassOpen; }
  void OnGamePassClick() override {}
  void onShowWaitOpen() override {}
  void onCloseWaitOpen() override {}
  bool ShowRewardAD(const std::string& position, ads::AdShowListenerPtr listener, bool) override {
    rewardPositions.push_back(position);
    // Kept so that a test can play the outcome of the ad itself.
    lastRewardListener = listener;
    return true;
  }
  bool ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr) override {
    interstitialPositions.push_back(position);
    return true;
  }
  bool isOpenNativeAD() override { return false; }
  void OnReLogin() override { ++reLogin; }
  void OnLoadWXHeadIcon(const engine::HttpImage*) override { ++headIcon; }
  void OnMoneyChange() override {}
  void OnGoldChange() override {}
  void WeChatLoginFail() override { ++weChatLoginFail; }
  void OnGoalTipsWindowCLose() override {}
  rp::RedPacketConfig GetRedPacketConfig() override { return config; }
  void OnPlaySound(rp::RedPacketSoundEnum) override {}
  bool can888Show() override { return true; }
  void AddProps(int, int) override {}
  int GetPlayerLevel() override { return 1; }
  int GetPlayerPassNum() override { return 0; }
  bool isGameSoundMute() override { return false; }
};

// Every class counts as built; opens are recorded in order.
class FakeWindows : public rp::RedPacketWindows {
 public:
  // The full history of opens with their parameters, which Close does not shorten.
  std::vector<std::pair<std::string, std::any>> opened;
  // What is open at the moment, with each class at most once.
  std::set<std::string> open;
  int refreshAll = 0;

  bool Open(const std::string& windowClass, const std::any& parameter) override {
    opened.emplace_back(windowClass, parameter);
    open.insert(windowClass);
    // Goes over a copy of the list, because an action may add or remove actions and so invalidate
    // the iteration. The window is already recorded, so an action that calls IsOpen gets true.
    for (auto& [id, action] : std::vector(actions_)) action(windowClass);
    return true;
  }
  void Close(const std::string& windowClass) override { open.erase(windowClass); }
  bool IsOpen(const std::string& windowClass) const override { return open.count(windowClass) != 0; }
  void RefreshAllData() override { ++refreshAll; }
  void OpenQueue(std::vector<Entry> entries) override {
    // Only the first entry is opened. The others leave just their names in queued, and closing the
    // first does not bring up the next.
    if (!entries.empty()) Open(entries.front().first, entries.front().second);
    for (size_t i = 1; i < entries.size(); ++i) queued.push_back(entries[i].first);
  }
  int AddOpenAction(OpenAction action) override {
    actions_.emplace_back(next_, std::move(action));
    // Ids start at 1 and are not used again after a removal, so an old id cannot remove a newer
    // action.
    return next_++;
  }
  void RemoveOpenAction(int id) override {
    std::erase_if(actions_, [id](const auto& a) { return a.first == id; });
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : opened) names.push_back(entry.first);
    return names;
  }
  // Counts opens over the whole test, including windows closed since.
  int Count(const std::string& windowClass) const {
    return int(std::count_if(opened.begin(), opened.end(), [&](const auto& e) { return e.first == windowClass; }));
  }
  std::vector<std::string> queued;

 private:
  std::vector<std::pair<int, OpenAction>> actions_;
  int next_ = 1;
};

// Releases an event subscription when the test ends.
struct ScopedSubscription {
  explicit ScopedSubscription(std::unique_ptr<framework::IRelease> handle) : handle(std::move(handle)) {}
  // Declare the subscription after the variables its callback captures: it is then destroyed, and
  // so released, before they are.
  ~ScopedSubscription() {
    if (handle) handle->Release();
  }
  std::unique_ptr<framework::IRelease> handle;
};

// A derived SetUp calls this one first and a derived TearDown calls this one last, so its own
// parts live inside the fixture's.
class HubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Settings::ClearOverrides();
    redpacket_test::ResetRedPacketState();
    rp::RedPacketGlobalConfig::ResetForTest();
    // Comes before the fakes are assigned below, because a later reset would bring the real
    // services back over them.
    rp::RedPacketHubServices::Reset();
    rp::GlobalRedPacketManager::laterParts() = {};
    rp::GCRed2Task::TaskTemplates.clear();
    rp::GCRed2Task::AchieveTemplates.clear();
    rp::GCRed2Task::MomentSignTemplates.clear();
    // The manager is a member of this fixture, so TearDown has to install null before the fixture
    // goes away.
    rp::RedPacketWindows::Install(&windows_);

    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.setNumberBadge = [this](const std::string& kind, int count) { badges_[kind] = count; };
    // Asking with count first keeps the map from gaining an entry for a kind that was only read.
    hooks.getNumberBadge = [this](const std::string& kind) { return badges_.count(kind) ? badges_[kind] : 0; };
    hooks.showTip = [this](const std::string& text) { tips_.push_back(text); };

    rp::RedPacketHubServices& s = rp::RedPacketHubServices::Instance();
    s.trackEvent = [this](const std::string& name, const rp::RedPacketHubServices::Params& params) {
      events_.emplace_back(name, params);
    };
    s.userSet = [this](const rp::RedPacketHubServices::Params& params) { userSets_.push_back(params); };
    s.adGatewayExists = [] { return true; };
    // The flags are read at each call, so a test can change them while the hub runs.
    s.isShowingInterstitial = [this] { return showingInterstitial_; };
    s.canShowRewardAd = [this](bool) { return rewardReady_; };
    s.canShowImageInterstitial = [this] { return imageReady_; };
    s.showImageInterstitial = [this](const std::string& pos) { imageShown_.push_back(pos); };
    s.nativeToast = [this](const std::string& text, int) { toasts_.push_back(text); };
    s.pickServerIndex = [this](size_t count) {
      pickedFrom_ = count;
      // An index outside the list falls back to 0: pickIndex_ 1 gives the second of two addresses
      // but the first when only one is configured.
      return pickIndex_ < count ? pickIndex_ : 0;
    };
    // Answers inside the call with no icon and no network. A test of the real download resets the
    // services first.
    s.downloadImage = [](const std::string&, std::function<void(const engine::HttpImage*)> done) { done(nullptr); };

    listener_ = std::make_shared<FakeListener>();
    listener_->config.isOpenRedEnvelope = true;
    listener_->config.isForceWechatLogin = false;
  }

  void TearDown() override {
    // Late answers are delivered while the server, the scene and the fakes still exist, since
    // their callbacks may use them.
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
    if (server_) server_->Stop();
    // Destroyed by hand, because members otherwise go only after TearDown, when the services and
    // the window manager have already been reset.
    scene_.reset();
    engine::RoutineScheduler::Instance().Clear();
    rp::RedPacketGlobalConfig::ResetForTest();
    rp::RedPacketWindows::Install(nullptr);
    rp::RedPacketHubServices::Reset();
    rp::GlobalRedPacketManager::laterParts() = {};
    redpacket_test::ResetRedPacketState();
    engine::Time::Reset();
    engine::Settings::ClearOverrides();
  }

  // Starts the local server with a strategy letter; its address is the second
  // of two configured, and the random pick is told to take index 1.
  void StartServer(const std::string& letter) {
    // Has to come first, since both keys handed to the server below are read from what it loads. A
    // failed assertion here leaves only this function, not the calling test.
    ASSERT_TRUE(rp::RedPacketEnvironment::LoadKeys(TEST_DATA_DIR));
    rpserver::ServerOptions options;
    options.strategy = letter;
    // The server gets the very keys that the client uses, so that each side can read and check
    // what the other sends.
    options.transportKey = rp::RedPacketNetworkManager::SecretKey();
    options.signKey = rp::RedPacketEnvironment::Instance().signKey();
    options.stallMs = 10000;
    server_ = std::make_unique<rpserver::RedPacketServer>(options);
    ASSERT_GT(server_->Start(), 0);
    // Written into the config before StartCore passes the listener on. Nothing of the test answers
    // at the first address, so requests reach server_ only if the pick is followed.
    listener_->config.redPacketServerUrl = {"http://127.0.0.1:9", server_->BaseUrl()};
    pickIndex_ = 1;
    rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
  }

  rp::GlobalRedPacketManager* StartCore() {
    // With a server, call StartServer first, so that the listener's config already holds its
    // address.
    rp::RedPacketGlobalConfig::InitConfig(listener_);
    return rp::GlobalRedPacketManager::Instance();
  }

  // A hub that runs (pump and timers) without a server or a login: the
  // forced WeChat login waits for a player id that is never stored.
  rp::GlobalRedPacketManager* StartOffline(const std::string& letter) {
    // The letter is stored before the hub starts, so it is in place from its first step.
    rp::CGBase::UserStrategy(letter);
    listener_->config.isForceWechatLogin = true;
    listener_->config.redPacketServerUrl = {"http://127.0.0.1:9"};
    rp::RedPacketGlobalConfig::InitConfig(listener_);
    return rp::GlobalRedPacketManager::Instance();
  }

  // One frame after every HTTP answer in flight has been queued.
  void Frame(double delta = 1.0 / 60.0) {
    // This wait is in real time, at most 5 s, while delta is game time, so the number of frames a
    // test needs does not hang on the speed of the network.
    engine::HttpClient::Instance().WaitUntilIdle(std::chrono::seconds(5));
    engine::FrameLoop::Step(delta);
  }
  template <class Pred>
  bool RunUntil(Pred pred, int maxFrames = 400, double delta = 1.0 / 60.0) {
    for (int i = 0; i < maxFrames; ++i) {
      // Tested before each frame, so a condition that already holds costs none. The default limit
      // of 400 frames at 1/60 s is about 6.7 s of game time.
      if (pred()) return true;
      Frame(delta);
    }
    return pred();
  }
  // Frames until nothing is in flight and the reply queue is empty. The first frame
  // hands over an answer the HTTP worker has finished but the main thread has not yet
  // received: until then it counts neither as in flight nor as queued.
  void Settle(int maxFrames = 400) {
    Frame();
    // The result is dropped: after maxFrames Settle returns even if something is still in flight.
    RunUntil([] {
      return engine::HttpClient::Instance().InFlight() == 0 && !rp::RedPacketNetworkManager::HasBufferedMessage();
    }, maxFrames);
  }

  // Usable only after StartServer, as server_ is null until then.
  int SeenKind(const std::string& kind) const {
    int n = 0;
    for (const auto& seen : server_->Seen()) n += seen.kind == kind;
    return n;
  }
  bool EventSent(const std::string& name) const {
    return std::any_of(events_.begin(), events_.end(), [&](const auto& e) { return e.first == name; });
  }

  // Declared before the scene and so built first and destroyed last: the scene lives wholly under
  // the test clock.
  engine::TestClock clock_;
  std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
  FakeWindows windows_;
  std::shared_ptr<FakeListener> listener_;
  std::unique_ptr<rpserver::RedPacketServer> server_;
  std::map<std::string, int> badges_;
  std::vector<std::string> tips_, toasts_, imageShown_;
  std::vector<std::pair<std::string, rp::RedPacketHubServices::Params>> events_;
  std::vector<rp::RedPacketHubServices::Params> userSets_;
  bool showingInterstitial_ = false, rewardReady_ = false, imageReady_ = true;
  // pickedFrom_ keeps how many addresses the last pick had to choose from.
  size_t pickIndex_ = 0, pickedFrom_ = 0;
};

}  // namespace hub_test

/*
 * Drives the configuration loader frame by frame against a local HTTP host that can serve, fail,
 * delay, hang or send unusable replies. Init() starts loading on a host component, and the outcome
 * reaches the fixture through handlers that collect note strings or count failures. A first fetch
 * that succeeds fires the loaded and the remote event; one that fails delivers the built-in copy
 * and leaves the remote copy to later attempts. Sixty stepped frames make one second, so frame
 * counts stand for time. The tests at the end check the pick by label and the defaults without the
 * host.
 */
#include "framework/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "config-host/ConfigHost.h"
#include "framework/FrameworkTestEnv.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/thread/MainThreadDispatcher.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SystemInfo.h"
#include "platform/crypto/Random.h"
#include "platform/net/HttpClient.h"

namespace {

// The added note tells the remote copy from the built-in one, which otherwise have the same
// content in most tests.
struct TestConfig : framework::DefaultGameConfig {
  std::string note;
};
JSON_FIELDS(TestConfig, framework::DefaultGameConfig, note)

struct LoaderHost : engine::Component {};

std::string Doc(const std::string& configs) { return "{\"configs\": [" + configs + "]}"; }
// Label and note are pasted in without escaping, so they must not contain quotes or backslashes.
std::string Entry(const std::string& label, int ratio, const std::string& note) {
  return "{\"userLabel\": \"" + label + "\", \"labelRatio\": " + std::to_string(ratio) + ", \"note\": \"" + note +
         "\", \"openErrorReport\": true}";
}

using Mode = tools::ConfigHost::Mode;

class ConfigManagerTest : public testenv::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    framework::MainThreadDispatcher::ResetInstanceForTests();
    ASSERT_TRUE(host_.Start());
    // Same label and ratio as the built-in text below; only the note differs, so a test can see
    // which copy was delivered.
    host_.SetDocument(Doc(Entry("UserA", 100, "remote")));
    hostObject_ = engine::GameObject::Create("Host");
    hostComponent_ = hostObject_->AddComponent<LoaderHost>();
    loader_.SetRandom(&random_);
    loader_.SetBuiltInTextForTests(Doc(Entry("UserA", 100, "built-in")));
  }
  void TearDown() override {
    host_.Stop();
    // Drains requests still under way before the base fixture is torn down, so that none is left
    // for the next test. The wait is limited to five seconds.
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
    FrameworkTest::TearDown();
  }

  // Only begins loading; the handlers run during the frames stepped afterwards. Tests that change
  // the host mode, the built-in text or the clock do so before this call.
  void Start() {
    loader_.Init(
        hostComponent_, host_.BaseUrl() + "/GameConfig.json?v={0}&t={1}",
        framework::FEventHandler<TestConfig>(this, [this](const TestConfig& c) { loaded_.push_back(c.note); }),
        framework::FEventHandler<>(this, [this] { ++failed_; }), nullptr,
        framework::FEventHandler<TestConfig>(this, [this](const TestConfig& c) { remote_.push_back(c.note); }));
  }
  // Frames with the HTTP answers delivered before each one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Blocks in real time until pending answers are in, so the speed of the network does not
      // shift the frame counts the tests rely on.
      engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
      engine::FrameLoop::Step();
    }
  }
  // Frames without waiting for HTTP answers (for a host that hangs).
  void FramesNoWait(int n) {
    // With a hanging host, waiting for answers as Frames() does could cost up to five real seconds
    // per frame.
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }

  tools::ConfigHost host_;
  engine::Ref<engine::GameObject> hostObject_;
  LoaderHost* hostComponent_ = nullptr;
  // The loader keeps a pointer to this generator, so it is declared before loader_ and destroyed
  // after it. The fixed seed makes the pick by ratio repeatable.
  engine::Random random_{7};
  framework::ConfigManager<TestConfig> loader_;
  std::vector<std::string> loaded_, remote_;
  int failed_ = 0;
};

}  // namespace

TEST_F(ConfigManagerTest, RemoteAtFirstTryDeliversLoadedThenRemoteInOneStep) {
  testenv::LogCapture log;
  clock_.SetNowMs(1767225600123);
  Start();
  Frames(3);
  EXPECT_EQ(loaded_, std::vector<std::string>{"remote"});
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
  EXPECT_TRUE(framework::GameConfigHelper::IsRemoteConfigLoaded());
  EXPECT_EQ(framework::GameConfigHelper::GetRemoteConfig<TestConfig>()->note, "remote");
  EXPECT_EQ(loader_.GetConfig().note, "remote");
  EXPECT_FALSE(loader_.loading());
  EXPECT_FALSE(log.Has("use local gameconfig!"));
  // {0} is the app version, {1} the clock's milliseconds.
  ASSERT_EQ(host_.RequestCount(), 1u);
  // The template names v before t, but the recorded request has t first, so the comparison must
  // use that order.
  EXPECT_EQ(host_.Requests()[0], "/GameConfig.json?t=1767225600123&v=" + engine::SystemInfo::version());
  EXPECT_TRUE(log.Has("Start Load Config!"));
  EXPECT_TRUE(log.Has("Load Config. ReadLocal=True"));
  EXPECT_TRUE(log.Has("Config Loaded!"));
  // Two seconds is twice the retry gap, so an unchanged request count shows that fetching has
  // ended.
  Frames(120);
  EXPECT_EQ(host_.RequestCount(), 1u);
}

// No network: the built-in pick is delivered once, then the remote copy is
// fetched 1 s apart until it arrives.
TEST_F(ConfigManagerTest, FailingHostFallsBackThenRetriesEverySecond) {
  testenv::LogCapture log;
  host_.SetMode(Mode::Fail);
  Start();
  Frames(2);
  EXPECT_EQ(loaded_, std::vector<std::string>{"built-in"});
  EXPECT_TRUE(remote_.empty());
  EXPECT_FALSE(framework::GameConfigHelper::IsRemoteConfigLoaded());
  EXPECT_EQ(loader_.GetConfig().note, "built-in");
  EXPECT_TRUE(log.Has("use local gameconfig!"));
  EXPECT_TRUE(log.Has("Start Load Remote Config!"));
  EXPECT_TRUE(log.Has("HTTP 500, readLocal:True"));
  size_t first = host_.RequestCount();
  EXPECT_EQ(first, 2u);  // the fallback attempt and the first remote-only attempt
  for (int k = 1; k <= 3; ++k) {
    // 58 frames are just under one second, so no new request may show yet. The five that follow
    // bring the round to 63 frames, past the gap, and exactly one more must have been made.
    Frames(58);
    EXPECT_EQ(host_.RequestCount(), first + k - 1) << "retry " << k << " came early";
    Frames(5);
    EXPECT_EQ(host_.RequestCount(), first + k) << "retry " << k << " is late";
    Frames(0);
  }
  EXPECT_TRUE(log.Has(", readLocal:False"));
  host_.SetMode(Mode::Serve);
  // Long enough for one more retry. The loaded event is not repeated when the remote copy arrives
  // late; only the remote event fires.
  Frames(70);
  EXPECT_EQ(loaded_, std::vector<std::string>{"built-in"});
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
  EXPECT_TRUE(log.Has("Remote Config Loaded!"));
  EXPECT_EQ(framework::GameConfigHelper::GetRemoteConfig<TestConfig>()->note, "remote");
  EXPECT_FALSE(loader_.loading());
}

// A document that does not parse, an empty one, an empty reply: each counts as
// a failed fetch, so the built-in copy stands in and fetching goes on.
TEST_F(ConfigManagerTest, UnusableRemoteDocumentsCountAsFailedFetches) {
  struct Case {
    Mode mode;
    std::string document;
    const char* logged;
  } cases[] = {
      {Mode::Bad, "", "remote configuration is not usable"},
      {Mode::Serve, "{\"configs\": []}", "the document has no configurations"},
      {Mode::Serve, "[1, 2]", "remote configuration is not usable"},
      {Mode::Empty, "", "empty reply"},
  };
  for (const Case& c : cases) {
    // A fresh loader for each case, because the previous one has already delivered its copies.
    framework::ConfigManager<TestConfig> loader;
    loader.SetRandom(&random_);
    loader.SetBuiltInTextForTests(Doc(Entry("UserA", 100, "built-in")));
    std::vector<std::string> loaded, remote;
    host_.SetMode(c.mode);
    // An empty document in the table means that the host keeps the one it has, as the mode alone
    // spoils the reply.
    if (!c.document.empty()) host_.SetDocument(c.document);
    testenv::LogCapture log;
    // The address of the vector serves only as the handler's owner. The lambda writes to the
    // vector by reference, so the vector has to outlive the loading.
    loader.Init(hostComponent_, host_.BaseUrl() + "/c", framework::FEventHandler<TestConfig>(&loaded, [&](const TestConfig& t) {
                  loaded.push_back(t.note);
                }),
                {}, nullptr, framework::FEventHandler<TestConfig>(&remote, [&](const TestConfig& t) { remote.push_back(t.note); }));
    // A little over two seconds covers the fallback and some remote-only retries. All of them must
    // fail without a second delivery, and loading must still be running.
    Frames(130);
    EXPECT_EQ(loaded, std::vector<std::string>{"built-in"}) << c.logged;
    EXPECT_TRUE(remote.empty()) << c.logged;
    EXPECT_TRUE(loader.loading()) << c.logged;
    EXPECT_TRUE(log.Has(c.logged)) << c.logged;
    host_.SetMode(Mode::Serve);
    host_.SetDocument(Doc(Entry("UserA", 100, "remote")));
    Frames(70);
    EXPECT_EQ(remote, std::vector<std::string>{"remote"}) << c.logged;
    // Ends whatever still runs for this loader before it and the vectors go out of scope. The
    // reset below clears the remote record, so the next case starts without one.
    hostComponent_->StopAllCoroutines();
    framework::GameConfigHelper::ResetForTests();
  }
}

// A host that never answers: the GET gives up after 10 s and counts as failed.
TEST_F(ConfigManagerTest, HangingHostTimesOutAfterTenSecondsAndFallsBack) {
  testenv::LogCapture log;
  host_.SetMode(Mode::Hang);
  Start();
  // 540 frames are nine seconds, still inside the limit. The 62 that follow make 602, just past
  // the 600 frames of ten seconds.
  FramesNoWait(9 * 60);
  EXPECT_TRUE(loaded_.empty());
  FramesNoWait(62);
  EXPECT_EQ(loaded_, std::vector<std::string>{"built-in"});
  EXPECT_TRUE(log.Has("request timed out after 10 s"));
  // The remote-only phase goes on; once the host answers the remote copy arrives.
  host_.SetMode(Mode::Serve);
  Frames(120);
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
}

TEST_F(ConfigManagerTest, SlowHostIsWaitedFor) {
  // The delay passes in real time inside Frames(), which waits for the answer, so three frames are
  // enough. Three frames alone would be only 50 ms.
  host_.SetDelayMs(300);
  Start();
  Frames(3);
  EXPECT_EQ(loaded_, std::vector<std::string>{"remote"});
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
}

// No copy at all: the failed event runs on each attempt, 5 s apart.
TEST_F(ConfigManagerTest, MissingBuiltInCopyRetriesEveryFiveSeconds) {
  testenv::LogCapture log;
  host_.SetMode(Mode::Fail);
  // nullopt stands for a copy that does not exist, which keeps the loader trying. Text that exists
  // but cannot be parsed ends loading, as the next test shows.
  loader_.SetBuiltInTextForTests(std::nullopt);
  Start();
  Frames(2);
  EXPECT_EQ(failed_, 1);
  EXPECT_TRUE(log.Has("load config fail!HTTP 500"));
  // With the two frames above this makes 296, short of the 300 of five seconds. Eight more give
  // 304, and the second attempt must have run.
  Frames(5 * 60 - 6);
  EXPECT_EQ(failed_, 1);
  Frames(8);
  EXPECT_EQ(failed_, 2);
  EXPECT_EQ(host_.RequestCount(), 2u);
  EXPECT_TRUE(loaded_.empty());
  host_.SetMode(Mode::Serve);
  Frames(5 * 60 + 4);
  // A later attempt that succeeds acts like a first one: both events deliver the remote copy.
  EXPECT_EQ(loaded_, std::vector<std::string>{"remote"});
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
}

// Only a broken built-in copy ends loading, with an error line.
TEST_F(ConfigManagerTest, BrokenBuiltInCopyStopsLoading) {
  testenv::LogCapture log;
  host_.SetMode(Mode::Fail);
  loader_.SetBuiltInTextForTests("{\"configs\": [ {\"userLabel\": ");
  Start();
  Frames(3);
  EXPECT_EQ(failed_, 1);
  EXPECT_TRUE(log.Has("is broken"));
  EXPECT_FALSE(loader_.loading());
  // More than the 300 frames of the five-second gap, so a single request proves that no retry is
  // pending.
  Frames(400);
  EXPECT_EQ(host_.RequestCount(), 1u);
  EXPECT_TRUE(loaded_.empty());
  EXPECT_EQ(loader_.GetConfig().getUserLabel(), "UserA");  // defaults answered
}

// The pick by ratio is stored; the built-in pick's label chooses the remote alternative.
TEST_F(ConfigManagerTest, LabelPickByRatioIsStoredAndKept) {
  host_.SetMode(Mode::Fail);
  loader_.SetBuiltInTextForTests(Doc(Entry("UserA", 30, "local A") + "," + Entry("UserB", 70, "local B")));
  // The order is reversed and the ratios differ from the built-in text. Matching by position would
  // therefore give the wrong entry whichever label was drawn.
  host_.SetDocument(Doc(Entry("UserB", 50, "remote B") + "," + Entry("UserA", 50, "remote A")));
  // Has the same seed as random_, so its first draw foretells the loader's. This holds only while
  // nothing else draws from random_ before the pick.
  engine::Random copy{7};
  int r = copy.Range(0, 100);
  // The built-in ratios are 30 and 70: a draw of 29 picks UserA, a draw of 30 picks UserB.
  std::string expected = r < 30 ? "A" : "B";
  Start();
  Frames(2);
  EXPECT_EQ(loaded_, std::vector<std::string>{"local " + expected});
  EXPECT_EQ(engine::PlayerPrefs::GetString("userLabel"), "User" + expected);
  host_.SetMode(Mode::Serve);
  Frames(70);
  EXPECT_EQ(remote_, std::vector<std::string>{"remote " + expected});
}

TEST_F(ConfigManagerTest, ConfigUrlSettingReplacesTheTemplate) {
  // Has to be set before Init(). The address passed there leads elsewhere, so a request seen by
  // this host proves that the setting won.
  engine::Settings::Set(framework::ConfigLoader::UrlSetting, host_.BaseUrl() + "/override?v={0}");
  loader_.Init(hostComponent_, "http://127.0.0.1:9/never?v={0}&t={1}",
               framework::FEventHandler<TestConfig>(this, [this](const TestConfig& c) { loaded_.push_back(c.note); }));
  Frames(3);
  ASSERT_EQ(host_.RequestCount(), 1u);
  // rfind() with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(host_.Requests()[0].rfind("/override?v=", 0), 0u);
  EXPECT_EQ(loaded_, std::vector<std::string>{"remote"});
}

// The shipped address points at nothing: the refused connection falls back.
TEST_F(ConfigManagerTest, ShippedAddressFallsBackToTheShippedCopy) {
  // Uses its own loader, since loader_ was given a replacement text in SetUp() and would not read
  // the shipped copy.
  framework::ConfigManager<TestConfig> loader;
  std::vector<std::string> labels;
  const auto* entry = framework::AppConfig::Instance().GetLocalizedConfig();
  ASSERT_NE(entry, nullptr);
  loader.Init(hostComponent_, entry->configURL, framework::FEventHandler<TestConfig>(&labels, [&](const TestConfig& c) {
                labels.push_back(c.getUserLabel());
              }));
  Frames(3);
  EXPECT_EQ(labels, std::vector<std::string>{"UserA"});
  EXPECT_FALSE(framework::GameConfigHelper::IsRemoteConfigLoaded());
}

TEST_F(ConfigManagerTest, FailingHandlersAreLoggedAndLoadingGoesOn) {
  testenv::LogCapture log;
  // The exception must not leave the loading: it is logged, and the remote event after the loaded
  // event still runs.
  loader_.AddConfigLoadedHandler([](const TestConfig&) { throw std::runtime_error("handler broke"); });
  Start();
  Frames(3);
  EXPECT_TRUE(log.Has("handler broke"));
  EXPECT_EQ(remote_, std::vector<std::string>{"remote"});
}

TEST(GameConfigGroupTest, LabelPick) {
  framework::GameConfigGroup<TestConfig> group;
  for (auto [label, ratio] : {std::pair{"UserA", 30}, std::pair{"UserB", 50}}) {
    TestConfig c;
    c.userLabel = label;
    c.labelRatio = ratio;
    group.configs.push_back(c);
  }
  engine::Random random(1);
  // A label that exists in the group wins directly, whatever the ratios are.
  EXPECT_EQ(group.GetConfigByLabel("UserB", random)->userLabel, "UserB");
  // Draws against running sums 30 and 80; above 80 the first one wins.
  std::map<std::string, int> seen;
  int above = 0;
  for (int seed = 0; seed < 400; ++seed) {
    // Two generators with one seed: b shows in advance the number that a will draw inside the
    // call.
    engine::Random a(seed), b(seed);
    int r = b.Range(0, 100);
    std::string got = group.GetConfigByLabel("gone", a)->userLabel;
    // The ratios add up to 80, not 100: 29 gives UserA, 30 and 79 give UserB, and 80 falls past
    // both sums and gives UserA again.
    std::string want = r < 30 ? "UserA" : r < 80 ? "UserB" : "UserA";
    EXPECT_EQ(got, want) << "r=" << r;
    above += r >= 80;
  }
  // Makes sure that some seed drew 80 or more; otherwise the loop would pass without trying that
  // case.
  EXPECT_GT(above, 0);
  framework::GameConfigGroup<TestConfig> empty;
  // An empty group has nothing to fall back on and answers null, so callers have to check the
  // result.
  EXPECT_EQ(empty.GetConfigByLabel("UserA", random), nullptr);
}

TEST_F(ConfigManagerTest, DefaultsAndShippedAdConfig) {
  // Init() is never called here, so GetConfig() has to answer from the defaults of the type.
  framework::ConfigManager<TestConfig> unused;
  EXPECT_EQ(unused.GetConfig().getUserLabel(), "UserA");
  EXPECT_EQ(unused.GetConfig().getLabelRatio(), 100);
  EXPECT_EQ(unused.GetConfig().getReenterAdTime(), 3);
  auto ad = framework::GameConfigHelper::GetLocalAdConfig();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->adID, "debug");
  EXPECT_EQ(ad->getRewardIDs().size(), 2u);
  EXPECT_NE(framework::GameConfigHelper::GetLocalConfig().find("\"redPacketConfig\""), std::string::npos);
}

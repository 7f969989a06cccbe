#include <gtest/gtest.h>

#include "game/GameConfig.h"
#include "game/GameConfigManager.h"
#include "game/GameServices.h"
#include "game/GlobalSetting.h"
#include "game/LoadManager.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

class ChainRedPacket : public RedPacketBridge {
 public:
  void CreateHub() override { calls.push_back("CreateHub"); }
  bool StartCore(const GameConfig&) override {
    calls.push_back("StartCore");
    return started;
  }
  bool NeedWeChatLogin() const override { return needLogin; }
  bool ForceWeChatLogin(std::function<void()> onFail) override {
    calls.push_back("ForceWeChatLogin");
    if (!accept) return false;
    fail = std::move(onFail);
    if (failAtOnce) fail();
    return true;
  }
  void OnLoginData(std::function<void()> handler) override { login = std::move(handler); }
  std::vector<std::string> calls;
  bool needLogin = false, accept = true, failAtOnce = false, started = true;
  std::function<void()> fail, login;
};

class ChainAds : public AdsBridge {
 public:
  void InitAd(const GameConfig& c) override { calls.push_back("InitAd:" + std::to_string(c.adConfigs.size())); }
  void showBannerAd() override { calls.push_back("showBannerAd"); }
  std::vector<std::string> calls;
};

class ChainAnalytics : public AnalyticsBridge {
 public:
  void trackEvent(std::string_view name, std::string_view) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

GameConfig Config(const char* redPacketJson, bool openMlp = true) {
  GameConfig c;
  std::string text = std::string("{\"OpenMLP\":") + (openMlp ? "true" : "false") +
                     ",\"adConfigs\":[{\"adID\":\"debug\"}]" +
                     (redPacketJson ? std::string(",\"redPacketConfig\":") + redPacketJson : "") + "}";
  EXPECT_TRUE(engine::FromJsonText(text, c)) << text;
  return c;
}

// The start-up chain's steps on the first configuration and the remote copy, and the
// loading overlay with its WeChat gate.
class StartupChainTest : public EngineFixture {
 protected:
  StartupChainTest() {
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    GameServices& s = GameServices::Current();
    saved_ = s;
    s.redPacket = &rp_;
    s.ads = &ads_;
    s.analytics = &analytics_;
    s.store = &store_;
    s.gameConfig = [this]() -> const GameConfig& { return live_; };
    // The layouts' sprites, as the engine loads them at start.
    if (!engine::SpriteAtlas::Get().Has("white"))
      engine::SpriteAtlas::Get().Load(engine::Paths::Join(TEST_DATA_DIR, "Sprites"), 1.f);
    GameConfigManager::ResetInstanceForTests();
    LoadManager::ResetInstanceForTests();
    overlay_ = LoadManager::Instance();
    chain_ = GameConfigManager::Instance();
    Frames(1);
  }
  ~StartupChainTest() override {
    GameConfigManager::ResetInstanceForTests();
    LoadManager::ResetInstanceForTests();
    GameServices::Current() = saved_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }

  ChainRedPacket rp_;
  ChainAds ads_;
  ChainAnalytics analytics_;
  MemoryProgressStore store_;
  GameConfig live_ = Config(nullptr);
  GameServices saved_;
  LoadManager* overlay_ = nullptr;
  GameConfigManager* chain_ = nullptr;
};

TEST_F(StartupChainTest, FirstConfigurationStartsCoreHidesOverlayStartsAdsAndSendsTheFunnelEvent) {
  overlay_->ShowLoadType(LoadingType::ConfigLoad);
  ASSERT_TRUE(overlay_->shown());
  const GameConfig on = Config("{\"isOpenRedEnvelope\":true}");
  chain_->OnConfigLoaded(on);
  EXPECT_EQ(rp_.calls, std::vector<std::string>{"StartCore"});
  EXPECT_EQ(ads_.calls, (std::vector<std::string>{"InitAd:1", "showBannerAd"}));
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"mlp_new_user_Reg"});
  EXPECT_TRUE(chain_->gameConfigManagerLoadDone);
  EXPECT_TRUE(overlay_->shown()) << "hidden 0.1 s later";
  Frames(10);
  EXPECT_FALSE(overlay_->shown());
  // The remote copy does not start the core twice.
  chain_->OnRemoteConfigLoad(on);
  EXPECT_EQ(rp_.calls.size(), 1u);
  EXPECT_TRUE(chain_->successLoadRemoteConfig);
}

// Off in the built-in copy, on in the remote one: the core starts with the remote copy,
// once; a configuration without its red-packet object counts as off.
TEST_F(StartupChainTest, RemoteCopyStartsTheCoreWhenTheFirstDidNot) {
  chain_->OnConfigLoaded(Config(nullptr));
  chain_->OnConfigLoaded(Config("{\"isOpenRedEnvelope\":false}"));
  chain_->OnConfigLoaded(Config("[]"));
  EXPECT_TRUE(rp_.calls.empty());
  chain_->OnRemoteConfigLoad(Config("{\"isOpenRedEnvelope\":true}"));
  chain_->OnRemoteConfigLoad(Config("{\"isOpenRedEnvelope\":true}"));
  EXPECT_EQ(rp_.calls, std::vector<std::string>{"StartCore"});
}

// A copy whose red-packet object the core cannot use does not start it; the next may.
TEST_F(StartupChainTest, CoreThatDidNotStartIsTriedWithTheNextCopy) {
  rp_.started = false;
  chain_->OnConfigLoaded(Config("{\"isOpenRedEnvelope\":true}"));
  EXPECT_FALSE(chain_->isLoad);
  rp_.started = true;
  chain_->OnRemoteConfigLoad(Config("{\"isOpenRedEnvelope\":true}"));
  chain_->OnRemoteConfigLoad(Config("{\"isOpenRedEnvelope\":true}"));
  EXPECT_TRUE(chain_->isLoad);
  EXPECT_EQ(rp_.calls, (std::vector<std::string>{"StartCore", "StartCore"}));
}

TEST_F(StartupChainTest, FunnelEventsFollowTheSwitchAndTheOnceOnlyFlag) {
  live_ = Config(nullptr, false);
  GlobalSetting::trackMLP(MLPKEY::mlp_new_user_Reg, true);
  EXPECT_TRUE(analytics_.events.empty());
  EXPECT_FALSE(store_.HasKey("mlp_new_user_Reg")) << "no flag while the switch is off";
  live_ = Config(nullptr, true);
  GlobalSetting::trackMLP(MLPKEY::mlp_new_user_Reg, true);
  GlobalSetting::trackMLP(MLPKEY::mlp_new_user_Reg, true);
  GlobalSetting::trackMLP(MLPKEY::mlp_red_rv_show, false);
  GlobalSetting::trackMLP(MLPKEY::mlp_red_rv_show, false);
  EXPECT_EQ(analytics_.events,
            (std::vector<std::string>{"mlp_new_user_Reg", "mlp_red_rv_show", "mlp_red_rv_show"}));
  EXPECT_EQ(store_.GetInt("mlp_new_user_Reg", 0), 1);
}

// With a WeChat login required the overlay stays as a gate until a login succeeds; the
// button goes only when the login call was accepted, and comes back when it fails.
TEST_F(StartupChainTest, WeChatGate) {
  rp_.needLogin = true;
  overlay_->ShowLoadType(LoadingType::ConfigLoad);
  overlay_->HideLoadType(LoadingType::ConfigLoad);
  Frames(10);
  ASSERT_TRUE(overlay_->shown());
  ASSERT_TRUE(overlay_->loginButtonShown());
  rp_.accept = false;  // a quick second tap: ignored, so answered with its failure
  overlay_->wxLoginBtn->Press();
  EXPECT_TRUE(overlay_->loginButtonShown());
  rp_.accept = true;
  rp_.failAtOnce = true;  // WeChat not installed: the failure comes before the call returns
  overlay_->wxLoginBtn->Press();
  EXPECT_TRUE(overlay_->loginButtonShown());
  rp_.failAtOnce = false;
  overlay_->wxLoginBtn->Press();
  EXPECT_FALSE(overlay_->loginButtonShown());
  rp_.fail();
  EXPECT_TRUE(overlay_->loginButtonShown());
  overlay_->wxLoginBtn->Press();
  ASSERT_TRUE(rp_.login);
  rp_.login();
  EXPECT_FALSE(overlay_->shown());
}

}  // namespace
}  // namespace game

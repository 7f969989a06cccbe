// The game's start-up chain with the red-packet core behind it, against the local
// red-packet server: the core started once by the first configuration that switches
// it on, a level pass through the game's bridge, and the loading overlay's WeChat gate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HubFixture.h"
#include "framework/config/GameConfigGroup.h"
#include "game/GameConfig.h"
#include "game/GameConfigManager.h"
#include "game/GameServices.h"
#include "game/LoadManager.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/EngineRedPacketHttp.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketGameBridge.h"
#include "redpacket/core/TableRedpacketListener.h"

namespace hub_test {
namespace {

class StartupChainCoreTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    if (!engine::SpriteAtlas::Get().Has("white"))
      engine::SpriteAtlas::Get().Load(engine::Paths::Join(TEST_DATA_DIR, "Sprites"), 1.f);
    game::GameServices& s = game::GameServices::Current();
    saved_ = s;
    s.redPacket = &bridge_;
    s.store = &store_;
    s.gameConfig = [this]() -> const game::GameConfig& { return *live_; };
    game::GameConfigManager::ResetInstanceForTests();
    game::LoadManager::ResetInstanceForTests();
    overlay_ = game::LoadManager::Instance();
    chain_ = game::GameConfigManager::Instance();
    Frame();
    // The first steps of the chain's start; the tests deliver the configurations.
    bridge_.CreateHub();
    overlay_->ShowLoadType(game::LoadingType::ConfigLoad);
  }
  void TearDown() override {
    game::GameConfigManager::ResetInstanceForTests();
    game::LoadManager::ResetInstanceForTests();
    game::GameServices::Current() = saved_;
    HubFixture::TearDown();
  }

  // A delivered configuration document; the loader keeps each one for the run.
  const game::GameConfig& Deliver(const std::string& redPacketConfig) {
    auto c = std::make_unique<game::GameConfig>();
    std::string text = "{\"triggerRedNeedCount\":2";
    if (!redPacketConfig.empty()) text += ",\"redPacketConfig\":" + redPacketConfig;
    EXPECT_TRUE(engine::FromJsonText(text + "}", *c)) << text;
    docs_.push_back(std::move(c));
    live_ = docs_.back().get();
    return *live_;
  }
  std::string RedPacketsOn(bool forceWeChat) const {
    return std::string("{\"isOpenRedEnvelope\":true,\"isForceWechatLogin\":") + (forceWeChat ? "true" : "false") +
           ",\"redPacketServerUrl\":[\"" + server_->BaseUrl() + "\"]}";
  }
  // Frames past the overlay's 0.1 s wait.
  void AfterHideWait() {
    for (int i = 0; i < 10; ++i) Frame();
  }
  void Tap() { overlay_->wxLoginBtn->Press(); }

  rp::RedPacketGameBridge bridge_;
  game::MemoryProgressStore store_;
  std::vector<std::unique_ptr<game::GameConfig>> docs_;
  const game::GameConfig* live_ = nullptr;
  game::GameServices saved_;
  game::LoadManager* overlay_ = nullptr;
  game::GameConfigManager* chain_ = nullptr;
};

TEST_F(StartupChainCoreTest, CoreStartsOnceWhenAConfigurationSwitchesItOnAndReportsLevelPasses) {
  StartServer("B");
  ASSERT_NE(rp::GlobalRedPacketManager::Instance(), nullptr);
  ASSERT_TRUE(overlay_->shown());

  // The built-in copy without its red-packet object: red packets off, the game plays.
  chain_->OnConfigLoaded(Deliver(""));
  AfterHideWait();
  EXPECT_FALSE(rp::RedPacketGlobalConfig::isInit());
  EXPECT_FALSE(bridge_.isOpenRedEnvelope());
  EXPECT_FALSE(overlay_->shown());
  chain_->OnConfigLoaded(Deliver("{\"isOpenRedEnvelope\":false}"));
  EXPECT_FALSE(rp::RedPacketGlobalConfig::isInit());
  // Switched on, but a field the record cannot take: not started, so not lost for the run.
  chain_->OnConfigLoaded(Deliver("{\"isOpenRedEnvelope\":true,\"maxSignDay\":\"many\"}"));
  EXPECT_FALSE(rp::RedPacketGlobalConfig::isInit());
  EXPECT_EQ(bridge_.listener(), nullptr);

  // The remote copy switches them on: the core starts, logs in and shows its entry.
  chain_->OnRemoteConfigLoad(Deliver(RedPacketsOn(false)));
  rp::TableRedpacketListener* listener = bridge_.listener();
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(rp::RedPacketGlobalConfig::GetRedPacketListener(), listener);
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  Settle();
  EXPECT_EQ(SeenKind("register"), 1);
  EXPECT_EQ(windows_.Count("Red2AutoWindow"), 1);

  // Later copies start nothing again.
  chain_->OnRemoteConfigLoad(Deliver(RedPacketsOn(false)));
  chain_->OnConfigLoaded(*live_);
  Settle();
  EXPECT_EQ(bridge_.listener(), listener);
  EXPECT_EQ(SeenKind("register"), 1);

  // A level pass of the configured merges reaches the server; the listener counts it
  // and the strategy's reward window opens.
  EXPECT_TRUE(bridge_.isOpenRedEnvelope());
  EXPECT_EQ(bridge_.triggerRedNeedCount(), 2);
  windows_.opened.clear();
  bridge_.SendGamePass(2, 1);
  ASSERT_TRUE(RunUntil([&] { return store_.GetInt("totalSendGamePass", 0) == 1; }));
  EXPECT_EQ(SeenKind("gamepass"), 1);
  EXPECT_EQ(listener->GetPlayerPassNum(), 1);
  EXPECT_EQ(windows_.Count("Red2FirstRewardWindow"), 1);
}

// A login that fails, then a quick second tap the core ignores: the gate keeps its
// button, so the player can try again; a register failure brings it back too, and the
// first successful login lifts the gate.
TEST_F(StartupChainCoreTest, WeChatGateKeepsItsButtonThroughFailuresAndQuickTaps) {
  StartServer("B");
  chain_->OnConfigLoaded(Deliver(RedPacketsOn(true)));
  AfterHideWait();
  ASSERT_TRUE(overlay_->shown());
  ASSERT_TRUE(overlay_->loginButtonShown());
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance();
  EXPECT_EQ(server_->SeenCount(), 0u) << "no register before the WeChat login";

  // WeChat not installed: the login fails at once.
  Tap();
  EXPECT_TRUE(overlay_->loginButtonShown());
  Tap();  // within a second: ignored by the core
  EXPECT_TRUE(overlay_->loginButtonShown());

  // Installed: the player refuses, then taps again at once.
  rp::RedPacketHubServices::Instance().isWeChatInstalled = [] { return true; };
  int logins = 0;
  rp::RedPacketHubServices::Instance().weChatLogin = [&](const std::string&) { ++logins; };
  clock_.AdvanceMs(1000);
  Tap();
  EXPECT_EQ(logins, 1);
  EXPECT_FALSE(overlay_->loginButtonShown()) << "hidden while the login runs";
  hub->LoginCallback("用户取消授权");
  EXPECT_TRUE(overlay_->loginButtonShown());
  Tap();
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(overlay_->loginButtonShown()) << "the ignored tap leaves the button";
  EXPECT_TRUE(overlay_->shown());

  // The register carrying the code fails: the listener brings the button back.
  server_->AddFault({rpserver::FaultKind::Status500, "register", 1});
  clock_.AdvanceMs(1000);
  Tap();
  hub->LoginCallback("code-1");
  EXPECT_FALSE(overlay_->loginButtonShown());
  ASSERT_TRUE(RunUntil([&] { return overlay_->loginButtonShown(); }));
  EXPECT_FALSE(hub->isLoginSuccess);

  clock_.AdvanceMs(1000);
  Tap();
  hub->LoginCallback("code-2");
  ASSERT_TRUE(RunUntil([&] { return !overlay_->shown(); }));
  EXPECT_TRUE(hub->isLoginSuccess);
  EXPECT_NE(rp::CGBase::UserId(), 0);
  EXPECT_FALSE(bridge_.NeedWeChatLogin());
}

// The built-in configuration alone: red packets on against an address where nothing
// listens and no WeChat login, so the overlay goes, the register fails with the tip and
// is tried again, and the game is never covered.
TEST_F(StartupChainCoreTest, BuiltInConfigurationLetsTheGamePlayWhileRedPacketsFail) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/Configs/GameConfig/GameConfig.json");
  std::stringstream text;
  text << in.rdbuf();
  framework::GameConfigGroup<game::GameConfig> group;
  ASSERT_TRUE(engine::FromJsonText(text.str(), group));
  ASSERT_FALSE(group.configs.empty());
  for (game::GameConfig& c : group.configs) {
    SCOPED_TRACE(c.getUserLabel());
    live_ = &c;
    rp::TableRedpacketListener listener;
    const rp::RedPacketConfig rpc = listener.GetRedPacketConfig();
    EXPECT_TRUE(rpc.isOpenRedEnvelope);
    EXPECT_FALSE(rpc.isForceWechatLogin);
    ASSERT_EQ(rpc.redPacketServerUrl.size(), 1u);
    EXPECT_EQ(rpc.redPacketServerUrl[0].rfind("http://127.0.0.1:", 0), 0u) << rpc.redPacketServerUrl[0];
  }

  rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
  live_ = &group.configs.front();
  chain_->OnConfigLoaded(*live_);
  AfterHideWait();
  EXPECT_TRUE(rp::RedPacketGlobalConfig::isInit());
  EXPECT_FALSE(overlay_->shown());
  ASSERT_TRUE(RunUntil([&] { return tips_.size() >= 2; }, 100, 0.1)) << "the register is tried again";
  EXPECT_EQ(tips_.front(), "网络连接失败!");
  EXPECT_FALSE(rp::GlobalRedPacketManager::Instance()->isLoginSuccess);
  EXPECT_FALSE(overlay_->shown());
}

}  // namespace
}  // namespace hub_test

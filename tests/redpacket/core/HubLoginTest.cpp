// The hub against the local red-packet server, for every strategy letter:
// server pick, register, strategy and account stored, tables, main-screen
// entry, retries, reply pump and the faults of the login chain.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "redpacket/core/CGLogin.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketMessageBuffer.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/core/ReplyDispatcher.h"

namespace hub_test {
namespace {

// Runs its one test body once per strategy letter. GetParam supplies the letter, which the test
// uses both to set up the server and to choose the expected outcome.
class HubLoginTest : public HubFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(HubLoginTest, RegistersStoresStrategyFetchesTablesAndShowsItsEntry) {
  const std::string letter = GetParam();
  StartServer(letter);
  bool overlayInit = false, panelShown = false;
  // The hooks capture locals of this test by reference and go in before StartCore, so that a hub
  // start or a later frame finds them already in place.
  rp::GlobalRedPacketManager::laterParts().initStrategyAOverlay = [&](rp::RedPacketListener*,
                                                                      std::shared_ptr<rp::GCLogin> login) {
    overlayInit = login != nullptr;
    return true;
  };
  rp::GlobalRedPacketManager::laterParts().showStrategyAOverlay = [](bool) {};
  rp::GlobalRedPacketManager::laterParts().showRedEnvelopePanel = [&] { panelShown = true; };
  int loginEvents = 0;
  // sub is declared after loginEvents and so is destroyed before it, which keeps the counter alive
  // for as long as the subscription object exists.
  ScopedSubscription sub(rp::GlobalRedPacketManager::LoginDataEvent().Subscribe([&] { ++loginEvents; }));

  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_NE(hub, nullptr);
  hub->Show();  // before login: only remembered
  EXPECT_TRUE(hub->isShow);
  EXPECT_TRUE(windows_.opened.empty());

  EXPECT_EQ(pickedFrom_, 2u);
  EXPECT_EQ(rp::RedPacketGlobalConfig::serverUrl, server_->BaseUrl());
  // A is the one letter here that logs in without an account and without tables. Waiting for
  // isInitModels as well would therefore be wrong for it, and isLoginSuccess alone ends its wait.
  const bool accountLetter = letter != "A";
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && (!accountLetter || hub->isInitModels); }));
  Settle();

  // This has to be an ASSERT because front() on an empty vector is undefined. The first request
  // must be the register, as the strategy is taken from its reply.
  ASSERT_GE(server_->Seen().size(), 1u);
  EXPECT_EQ(server_->Seen().front().kind, "register");
  EXPECT_EQ(rp::CGBase::UserStrategy(), letter);
  EXPECT_EQ(rp::RedPacketPrefs::GetString("Red_User_Type"), letter);
  // The sub type is the letter followed by 1, so strategy B is stored as B1 beside the plain B.
  EXPECT_EQ(rp::RedPacketPrefs::GetString("Red_Sub_User_Type"), letter + "1");
  ASSERT_FALSE(userSets_.empty());
  EXPECT_EQ(userSets_.front().at("userType"), letter);

  if (!accountLetter) {
    EXPECT_TRUE(overlayInit);
    // Strategy A gets its login object through the overlay hook and leaves no current account, so
    // the account and table checks below do not apply and the test returns early.
    EXPECT_EQ(rp::GCNewLogin::Current(), nullptr);
    return;
  }
  std::shared_ptr<rp::GCNewLogin> account = rp::GCNewLogin::Current();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(rp::CGBase::UserId(), account->id);
  EXPECT_FALSE(rp::CGBase::PLAYER_TOKEN().empty());
  // The token has to match in two places: the stored player token and the account object that is
  // installed at login.
  EXPECT_EQ(rp::CGBase::PLAYER_TOKEN(), account->token);
  EXPECT_EQ(SeenKind("initmodel"), 1);
  EXPECT_TRUE(rp::GCInitModel::isLoadSuccess());
  EXPECT_EQ(listener_->initSuccess, 1);
  EXPECT_GE(loginEvents, 2);  // account installed, tables arrived
  EXPECT_GE(windows_.refreshAll, 1);

  std::vector<std::string> expected;
  if (letter == "B") expected = {"Red2GoalTipWindow", "Red2AutoWindow"};
  if (letter == "C") expected = {"Red3AutoWindow"};
  if (letter == "D") expected = {"Red4AutoWindow"};
  // Keeps just the entry windows out of what was opened, in opening order. For B the goal tip must
  // come before the auto window; for E and F the expected list stays empty, and F is checked
  // through the panel hook instead.
  std::vector<std::string> entry;
  for (const std::string& name : windows_.Names())
    if (name.find("Auto") != std::string::npos || name == "Red2GoalTipWindow") entry.push_back(name);
  EXPECT_EQ(entry, expected);
  EXPECT_EQ(panelShown, letter == "F");
  // The Show call made before login has now been carried out, so the remembered request must be
  // cleared.
  EXPECT_FALSE(hub->isShow);
}

INSTANTIATE_TEST_SUITE_P(Strategies, HubLoginTest, ::testing::Values("A", "B", "C", "D", "E", "F"));

class HubServerTest : public HubFixture {};

// Two faults are queued, so the first two registers get status 500 and the third succeeds, which
// gives the final count of 3. The WeChat failure callback must stay untouched, because a network
// error is not a refused authorisation.
TEST_F(HubServerTest, FailedRegisterIsSentAgainAfterOneSecondWithoutLimit) {
  StartServer("B");
  server_->AddFault({rpserver::FaultKind::Status500, "register", 2});
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return !tips_.empty(); }));
  EXPECT_EQ(tips_.front(), "网络连接失败!");
  EXPECT_EQ(SeenKind("register"), 1);
  // 0.9 s of frames: still only the first try.
  for (int i = 0; i < 9; ++i) Frame(0.1);
  EXPECT_EQ(SeenKind("register"), 1);
  ASSERT_TRUE(RunUntil([&] { return SeenKind("register") == 2; }, 50, 0.1));
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }, 100, 0.1));
  EXPECT_EQ(SeenKind("register"), 3);
  EXPECT_EQ(listener_->weChatLoginFail, 0);
}

// The fault is keyed by simple_models while the server records the request as initmodel. One
// failed try and one good one make 2.
TEST_F(HubServerTest, FailedTableRequestIsRetriedToo) {
  StartServer("C");
  server_->AddFault({rpserver::FaultKind::Status500, "simple_models", 1});
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }, 200, 0.1));
  EXPECT_EQ(SeenKind("initmodel"), 2);
}

// A register reply can arrive intact and still carry a fail text. That counts neither as a login
// nor as a network failure, so the hub shows the text and sends no second register.
TEST_F(HubServerTest, RegisterReplyWithFailTipsOnlyOpensTheQuitDialog) {
  StartServer("B");
  server_->SetFailTips("账号异常");
  bool quit = false;
  // Stands in for the real quit, so that running closeAction sets a flag and does not end the test
  // process.
  rp::RedPacketHubServices::Instance().quitApplication = [&] { quit = true; };
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return !windows_.opened.empty(); }));
  Settle();
  EXPECT_FALSE(hub->isLoginSuccess);
  ASSERT_EQ(windows_.Names(), std::vector<std::string>{"Red2TipsWindow"});
  // any_cast throws std::bad_any_cast when the stored type differs, so this line also checks which
  // parameter type the window was opened with.
  auto params = std::any_cast<rp::Red2TipsWindowParameterBase>(windows_.opened.front().second);
  EXPECT_EQ(params.desc, "账号异常");
  EXPECT_EQ(params.btnDesc, "确定");
  params.closeAction();
  EXPECT_TRUE(quit);
  EXPECT_EQ(SeenKind("register"), 1);
}

// Feeds ChoseStrategy a reply whose account text cannot be read. The failure has to leave no
// account behind and must send nothing at once; the new register goes out in later frames and gets
// a good reply from the server.
TEST_F(HubServerTest, RegisterReplyWithUnreadableAccountIsAFailedLoginAndRetried) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartOffline("B");
  // The hub was started offline. The address and the HTTP object are switched to the test server
  // before the bad reply is fed in, so that the retry has somewhere to go.
  listener_->config.isForceWechatLogin = false;
  listener_->config.redPacketServerUrl = {server_->BaseUrl()};
  rp::RedPacketGlobalConfig::serverUrl = server_->BaseUrl();
  rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());

  rp::GCRegister bad;
  bad.userType = "B";
  // Unreadable in two ways: the id is text, and the closing brace is missing.
  bad.userEntity = "{\"id\": \"not a number\"";
  hub->ChoseStrategy(bad);
  EXPECT_FALSE(hub->isLoginSuccess);
  EXPECT_EQ(rp::GCNewLogin::Current(), nullptr);
  EXPECT_EQ(SeenKind("register"), 0);
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }, 60, 0.1));
  EXPECT_EQ(SeenKind("register"), 1);
  EXPECT_NE(rp::GCNewLogin::Current(), nullptr);
}

TEST_F(HubServerTest, ForcedWeChatLoginWaitsAndTwoTapsWithinASecondCountOnce) {
  StartServer("B");
  listener_->config.isForceWechatLogin = true;
  rp::GlobalRedPacketManager* hub = StartCore();
  Frame();
  EXPECT_EQ(server_->SeenCount(), 0u);
  EXPECT_TRUE(hub->NeedWeChatLogin());
  int fails = 0;
  // The two callbacks add different amounts, so the sum tells which ran: 1 is the first alone, 10
  // the second alone and 11 both.
  hub->ForceWeChatLogin([&] { ++fails; });
  hub->ForceWeChatLogin([&] { fails += 10; });
  EXPECT_EQ(fails, 1);  // not installed: tip and fail callback at once; the second tap is ignored
  ASSERT_FALSE(windows_.opened.empty());
  EXPECT_EQ(std::any_cast<rp::Red2TipsWindowParameterBase>(windows_.opened.back().second).desc, "请先安装微信");
  EXPECT_TRUE(EventSent("ForceWeChatLogin"));

  // The authorisation code registers with it; the code is never logged in full.
  std::vector<std::string> lines;
  int id = engine::Debug::AddLogListener([&](const engine::LogEntry& e) { lines.emplace_back(e.text); });
  const std::string code = "0a1b2c3d4e5f6a7b8c9d";
  hub->LoginCallback(code);
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  engine::Debug::RemoveLogListener(id);
  EXPECT_TRUE(EventSent("WechatLoginSuccess"));
  EXPECT_NE(rp::GCNewLogin::Current()->openId, "");
  // Searches for the whole code, so a log line that holds a shortened form of it would still pass.
  for (const std::string& line : lines) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

TEST_F(HubServerTest, RefusedWeChatAuthorisationShowsTheTipAndRunsTheFailCallback) {
  StartServer("B");
  listener_->config.isForceWechatLogin = true;
  // With WeChat reported as installed, the fail callback must wait for the answer. In the test
  // before, it ran at once.
  rp::RedPacketHubServices::Instance().isWeChatInstalled = [] { return true; };
  std::string state;
  rp::RedPacketHubServices::Instance().weChatLogin = [&](const std::string& s) { state = s; };
  rp::GlobalRedPacketManager* hub = StartCore();
  int fails = 0;
  hub->ForceWeChatLogin([&] { ++fails; });
  EXPECT_EQ(state, "pxrn");
  EXPECT_EQ(fails, 0);
  // Codes and refusals arrive through the same callback, so the hub has to tell this message from
  // an authorisation code and must not register with it.
  hub->LoginCallback("用户取消授权");
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(EventSent("WechatLogin Fail"));
  EXPECT_EQ(std::any_cast<rp::Red2TipsWindowParameterBase>(windows_.opened.back().second).desc, "微信绑定失败");
}

TEST_F(HubServerTest, DebugReplyLogIsOffByDefaultAndNeverShowsTheToken) {
  StartServer("B");
  EXPECT_FALSE(rp::RedPacketGlobalConfig::isDebug());
  // Set before StartCore so that the start already sees it; the flag on the dispatcher is checked
  // after login.
  engine::Settings::Set("redpacket.debugLog", "1");
  std::vector<std::string> lines;
  int id = engine::Debug::AddLogListener([&](const engine::LogEntry& e) { lines.emplace_back(e.text); });
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  engine::Debug::RemoveLogListener(id);
  EXPECT_TRUE(rp::ReplyDispatcher::Instance().debugLog);
  const std::string token = rp::GCNewLogin::Current()->token;
  // Guards the search below: find with an empty token returns 0 on any line, and a very short one
  // could match by chance.
  ASSERT_GT(token.size(), 8u);
  bool sawReplyText = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    // Proves that reply text was logged at all. Without it, the token check would also pass on a
    // log that holds no replies.
    sawReplyText |= line.find("收到服务器消息{") != std::string::npos;
  }
  EXPECT_TRUE(sawReplyText);
}

// ---- reply pump ----

class HubPumpTest : public HubFixture {};

// Four replies of one class are queued: good, tip, malformed, good. Each frame removes one whether
// or not a handler runs, so the values 7 and 8 arrive in frames 1 and 4, and a bad reply does not
// block those behind it.
TEST_F(HubPumpTest, TakesOneReplyPerFrameAndCallsTheLatestHandlerOfItsClass) {
  rp::GlobalRedPacketManager* hub = StartOffline("B");
  ASSERT_TRUE(hub->isInit);
  const std::string type = "quvi.cashRedPacket.GCRed2Task";
  std::vector<int> first, second;
  // The cast to a reference throws std::bad_cast if the pump hands over a reply of another class.
  // This first handler is replaced by the next registration and must stay unused.
  hub->AddMessageEvent(type, [&](rp::GCBase& r) { first.push_back(dynamic_cast<rp::GCRed2Task&>(r).type); }, false);
  hub->AddMessageEvent(type, [&](rp::GCBase& r) { second.push_back(dynamic_cast<rp::GCRed2Task&>(r).type); }, false);
  rp::RedPacketMessageBuffer& buffer = rp::RedPacketNetworkManager::messsageBuffer();
  buffer.DecodeMsg(R"({"type":7})", type);
  buffer.DecodeMsg(R"({"TIPS":"服务器繁忙"})", type);
  buffer.DecodeMsg(R"({"type":"seven"})", type);
  buffer.DecodeMsg(R"({"type":8})", type);

  Frame();
  EXPECT_EQ(second, std::vector<int>{7});
  EXPECT_EQ(buffer.Count(), 3u);
  Frame();  // "TIPS": logged, no handler
  Frame();  // does not parse: logged, no handler
  EXPECT_EQ(second, std::vector<int>{7});
  Frame();
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(second, (std::vector<int>{7, 8}));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(buffer.Count(), 0u);
}

TEST_F(HubPumpTest, IdleWhenRedPacketsAreOff) {
  listener_->config.isOpenRedEnvelope = false;
  // A server address is given so that the switched-off flag is the reason the hub stays idle, not
  // an empty list.
  listener_->config.redPacketServerUrl = {"http://127.0.0.1:9"};
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->isInit);
  rp::RedPacketNetworkManager::messsageBuffer().DecodeMsg(R"({"type":1})", "quvi.cashRedPacket.GCRed2Task");
  Frame();
  // The reply stays queued after a frame, which shows that the pump does not run while the hub is
  // uninitialised.
  EXPECT_EQ(rp::RedPacketNetworkManager::messsageBuffer().Count(), 1u);
  hub->Show();
  EXPECT_TRUE(hub->isShow);
  EXPECT_TRUE(windows_.opened.empty());
}

TEST_F(HubPumpTest, EmptyOrMissingServerListKeepsRedPacketsOff) {
  // Covers a list with no entries and a list whose one entry is empty; both must count as having
  // no address.
  for (std::vector<std::string> urls : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
    // Each round starts from reset configuration and a new error list, so exactly one error has to
    // come from each InitConfig call.
    rp::RedPacketGlobalConfig::ResetForTest();
    listener_->config.redPacketServerUrl = urls;
    std::vector<std::string> errors;
    int id = engine::Debug::AddLogListener([&](const engine::LogEntry& e) {
      if (e.level == engine::LogLevel::Error) errors.emplace_back(e.text);
    });
    rp::RedPacketGlobalConfig::InitConfig(listener_);
    engine::Debug::RemoveLogListener(id);
    EXPECT_FALSE(rp::RedPacketGlobalConfig::isOpenSDK());
    EXPECT_EQ(rp::GlobalRedPacketManager::Instance(), nullptr);
    EXPECT_EQ(pickedFrom_, 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no red-packet server address"), std::string::npos);
  }
}

}  // namespace
}  // namespace hub_test

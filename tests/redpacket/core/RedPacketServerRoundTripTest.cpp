// The red-packet core against the local red-packet server: registration and
// configuration tables for every strategy letter, and every failure a reply
// can bring (refusal text, time-out, bad bodies, HTTP 500), each of which must
// finish the request so a single-flight request is never left blocked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RedPacketServerFixture.h"
#include "redpacket/core/CGCashDraw.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGLotteryTrigger.h"
#include "redpacket/core/CGInitModel.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/RedPacketNetworkErrorHandler.h"

namespace {

namespace rp = quvi::cashRedPacket;
using redpacket_test::RedPacketServerTest;

// What a failed send did: the transport's error event and the request's own action.
struct FailureLog {
  // Counted by the subscription below, whereas errorActions is raised by the action a test
  // attaches to its own request.
  int errorEvents = 0;
  int errorActions = 0;
  std::unique_ptr<framework::IRelease> subscription;

  // The handler captures this, so the log has to stay at one address for as long as it is
  // subscribed.
  FailureLog() {
    subscription = rp::RedPacketNetworkManager::errorHandlerAction().Subscribe(
        [this](const std::shared_ptr<rp::CGBase>&) { ++errorEvents; });
  }
  // The event outlives the log, so the handler must be released here or it would write to a
  // destroyed object on the next failure.
  ~FailureLog() { subscription->Release(); }
};

class RoundTrip : public RedPacketServerTest {
 protected:
  // The login chain in its smallest form: register, install the account, ask for the tables.
  void RegisterAndLoadTables() {
    // The flags are cleared because one test calls this once per strategy letter, and an earlier
    // success must not count for a later letter.
    registered_ = false;
    tablesLoaded_ = false;
    auto reg = std::make_shared<rp::CGRegister>();
    // The tables are requested from inside the register handler, because that request needs the
    // letter, user id and token that the reply brings.
    reg->SendMessage(5000).OnReply<rp::GCRegister>([this](rp::GCRegister& reply) {
      registered_ = true;
      // The singleton gets its own copy, since the handler only has a reference to the reply.
      rp::GCRegister::Instance() = std::make_shared<rp::GCRegister>(reply);
      rp::CGBase::UserStrategy(reply.userType);
      // Strategy A keeps its account in GCLogin and sets no token here. The other letters use
      // GCNewLogin, which also brings the token, the highest pass and the money.
      if (reply.userType == "A") {
        rp::GCLogin::Instance() = reply.gcLoginData();
        // A failed ASSERT inside the lambda leaves only the lambda. The tables are then never
        // requested, and the caller sees tablesLoaded_ still false.
        ASSERT_TRUE(rp::GCLogin::Instance());
        rp::CGBase::UserId(rp::GCLogin::Instance()->id);
      } else {
        std::shared_ptr<rp::GCNewLogin> account = reply.gcNewLoginData();
        ASSERT_TRUE(account);
        rp::GCNewLogin::SetCurrent(account);
        account->RefreshData();
        rp::CGBase::UserId(account->id);
        rp::CGBase::PLAYER_TOKEN(account->token);
        rp::CGBase::UserMaxPassNum(account->maxPassId);
        account->SetCurrentMoney(account->currentMoney, true);
      }
      auto tables = std::make_shared<rp::CGInitModel>();
      tables->SendMessage(5000).OnReply<rp::GCInitModel>([this](rp::GCInitModel& t) {
        tablesLoaded_ = true;
        rp::GCInitModel::gcInitModel(std::make_shared<rp::GCInitModel>(t));
      });
    });
    // Two rounds are needed: the first delivers the register reply, whose handler sends the table
    // request after delivery has finished, and the second delivers the tables.
    Pump();
    Pump();
  }

  bool registered_ = false;
  bool tablesLoaded_ = false;
};

TEST_F(RoundTrip, RegisterThenConfigurationTablesForEachStrategyLetter) {
  struct Case {
    std::string letter;
    // Paths are compared exactly as the server saw them, so the doubled slashes of D, E and F
    // matter, and so does the ending simple_modules of E and F.
    std::string tablesPath;
  } cases[] = {
      {"A", "/init/simple/models"},         {"B", "/init/simple/models"},
      {"C", "/c/init/simple_models"},       {"D", "//d/init/simple_models"},
      {"E", "//e/init/simple_modules"},     {"F", "//f/init/simple_modules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    // The reset clears the client's server address and transport, so both are set again below. The
    // server itself keeps running across all six letters.
    redpacket_test::ResetRedPacketState();
    std::string url = server_->BaseUrl();
    rp::RedPacketHubHooks::Instance().serverUrl = [url] { return url; };
    rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
    server_->SetStrategy(c.letter);
    // The server's list of requests keeps growing from letter to letter, so this letter's two
    // requests are found by their offset from this count.
    size_t before = server_->SeenCount();

    RegisterAndLoadTables();
    ASSERT_TRUE(registered_);
    ASSERT_TRUE(tablesLoaded_);
    EXPECT_EQ(rp::CGBase::UserStrategy(), c.letter);
    EXPECT_NE(rp::CGBase::UserId(), 0);
    EXPECT_TRUE(rp::GCInitModel::isLoadSuccess());
    EXPECT_FALSE(rp::GCInitModel::gcInitModel().cashPage->empty());
    // Only C brings singleADraw and only F brings clockInPage; for the other letters the optional
    // must be empty, not merely unused.
    EXPECT_EQ(rp::GCInitModel::gcInitModel().singleADraw.has_value(), c.letter == "C");
    EXPECT_EQ(rp::GCInitModel::gcInitModel().clockInPage.has_value(), c.letter == "F");
    if (c.letter == "D") EXPECT_FALSE(rp::GCInitModel::gcInitModel().GetCashPage().empty());
    if (c.letter != "A") {
      ASSERT_TRUE(rp::GCNewLogin::Current());
      EXPECT_EQ(rp::CGBase::PLAYER_TOKEN(), rp::GCNewLogin::Current()->token);
      // The account holds the money as a double, so it is narrowed to float before the comparison.
      EXPECT_FLOAT_EQ(rp::CGBase::GetPlayerMoney(), float(rp::GCNewLogin::Current()->currentMoney));
    }

    std::vector<rpserver::SeenRequest> seen = server_->Seen();
    // Exactly one registration and one table request are expected. This is an ASSERT because the
    // next two lines index the list.
    ASSERT_EQ(seen.size(), before + 2);
    const rpserver::SeenRequest& reg = seen[before];
    const rpserver::SeenRequest& tables = seen[before + 1];
    EXPECT_EQ(reg.path, "/register");
    EXPECT_EQ(tables.path, c.tablesPath);
    for (const rpserver::SeenRequest* r : {&reg, &tables}) {
      EXPECT_TRUE(r->signOk);
      // The transport must send neither of these two headers, while apiver has to be present: at()
      // throws if it is missing.
      EXPECT_EQ(r->headers.count("Content-Type"), 0u);
      EXPECT_EQ(r->headers.count("Expect"), 0u);
      EXPECT_EQ(r->headers.at("apiver"), "2.0");
    }
    EXPECT_EQ(reg.headers.count("token"), 0u) << "no token before the account is installed";
    // The A branch of the login chain never sets a token, so its table request carries none. For
    // the other letters the token is installed before that request goes out.
    EXPECT_EQ(tables.headers.count("token"), c.letter == "A" ? 0u : 1u);
    // The table request carries the letter learnt from the register reply.
    EXPECT_NE(tables.json.find("\"userType\":\"" + c.letter + "\""), std::string::npos);
  }
}

TEST_F(RoundTrip, MultiPathRequestGoesBehindThePlayersLetterAndFillsItsReply) {
  server_->SetStrategy("D");
  RegisterAndLoadTables();
  ASSERT_TRUE(tablesLoaded_);
  // Starts at a value that fails the check below, so a handler that never runs is noticed.
  double money = -1;
  std::make_shared<rp::CGGamePass>(3, 2)->SendMessage(5000).OnReply<rp::GCGamePass>(
      [&](rp::GCGamePass& reply) {
        EXPECT_TRUE(reply.isSuccessPass());
        money = reply.currentMoney;
      });
  Pump();
  EXPECT_GT(money, 0.3);
  // The player's letter, D, is put in lower case in front of the request's own path.
  EXPECT_EQ(server_->Seen().back().path, "/d/gamepass");
}

TEST_F(RoundTrip, ReplyCarryingTipsIsLoggedAndNotDispatchedButFinishesTheRequest) {
  server_->AddFault({rpserver::FaultKind::Tips, "wechat/cash", 1});
  int handled = 0;
  auto request = std::make_shared<rp::CGWechatCash>(1);
  request->SendMessage(5000).AddMessageEvent([&](rp::GCBase&) { ++handled; });
  // The answer is only handled inside Pump(), so the request still counts as in flight here,
  // however fast the server is.
  EXPECT_TRUE(request->isSendingMsg());
  Pump();
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(request->isSendingMsg());
}

// Every failing reply runs the error event once, then the request's error
// action once, and clears the single-flight flag so the next send goes out.
TEST_F(RoundTrip, FailedRepliesRunTheErrorPathAndReleaseSingleFlight) {
  struct Case {
    const char* name;
    rpserver::FaultKind kind;
    // The fixture stalls a reply for 10 s, so the short limit of the last case runs out long
    // before the server answers. The other cases fail by their reply, not by time.
    int timeoutMs;
  } cases[] = {
      {"HTTP 500", rpserver::FaultKind::Status500, 5000},
      {"not Base64", rpserver::FaultKind::NotBase64, 5000},
      {"no servertimestamp", rpserver::FaultKind::NoTimestamp, 5000},
      {"time-out", rpserver::FaultKind::Stall, 1500},  // 1500 ms is a 1 s client time-out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fault is used up by one withdrawal, which is why the second one in this pass gets a
    // normal answer.
    server_->AddFault({c.kind, "wechat/cash", 1});
    // A new log for each case starts both counts at zero and ends the previous subscription, so
    // one case can't add to the counts of another.
    FailureLog failures;
    int handled = 0;
    auto request = std::make_shared<rp::CGWechatCash>(1);
    request->SendMessage(c.timeoutMs)
        .AddMessageEvent([&](rp::GCBase&) { ++handled; })
        .AddErrorAction([&] { ++failures.errorActions; });
    Pump();
    EXPECT_EQ(failures.errorEvents, 1);
    EXPECT_EQ(failures.errorActions, 1);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(request->isSendingMsg());

    // Released: the next withdrawal is sent and answered.
    auto next = std::make_shared<rp::CGWechatCash>(1);
    next->SendMessage(5000).AddMessageEvent([&](rp::GCBase&) { ++handled; });
    Pump();
    // The counter is shared by both requests. It was still 0 after the failed one, so 1 means that
    // only the second was handled.
    EXPECT_EQ(handled, 1);
  }
}

TEST_F(RoundTrip, SingleFlightWithdrawalSentTwiceGoesOutOnceUntilItsReply) {
  RegisterAndLoadTables();
  // Registration and tables have already been sent, so the withdrawals are counted from here.
  size_t before = server_->SeenCount();
  rp::CGWechatCash::SendStaticMsg(1, nullptr);
  rp::CGWechatCash::SendStaticMsg(2, nullptr);  // dropped: the first is in flight
  // Last still holds cash id 1, so the dropped call did not replace the request in flight.
  EXPECT_TRUE(rp::CGWechatCash::Last && rp::CGWechatCash::Last->cashId == 1);
  Pump();
  std::vector<rpserver::SeenRequest> seen = server_->Seen();
  ASSERT_EQ(seen.size(), before + 1);
  EXPECT_EQ(seen.back().path, "/wechat/cash");
  EXPECT_NE(seen.back().json.find("\"cashId\":1"), std::string::npos);

  // The reply has been dispatched, so the same call that was dropped before now goes out and
  // brings the count to two.
  rp::CGWechatCash::SendStaticMsg(2, nullptr);
  Pump();
  EXPECT_EQ(server_->SeenCount(), before + 2);
}

// The settings' network-error handler: the tip, then for the login family
// the same request again after 1 s (or the WeChat-login failure).
TEST_F(RoundTrip, FailedLoginMessageIsTippedAndSentAgainAfterOneSecond) {
  std::vector<std::string> tips;
  std::vector<std::pair<float, std::function<void()>>> delayed;
  int weChatFailures = 0;
  bool needWeChat = false;
  rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
  hooks.showTip = [&](const std::string& text) { tips.push_back(text); };
  // The action is stored instead of being run after its delay, so the test can check the delay and
  // start the retry itself without waiting.
  hooks.delayUnscaled = [&](float s, std::function<void()> action) { delayed.emplace_back(s, std::move(action)); };
  hooks.needWeChatLogin = [&] { return needWeChat; };
  hooks.weChatLoginFail = [&] { ++weChatFailures; };
  rp::RedPacketNetworkErrorHandler::Install();

  server_->AddFault({rpserver::FaultKind::Status500, "register", 1});
  std::string letter;
  auto reg = std::make_shared<rp::CGRegister>();
  reg->SendMessage(5000).OnReply<rp::GCRegister>([&](rp::GCRegister& r) { letter = r.userType; });
  Pump();
  EXPECT_EQ(tips, (std::vector<std::string>{"网络连接失败!"}));
  // Must hold before delayed[0] is read and called below.
  ASSERT_EQ(delayed.size(), 1u);
  EXPECT_EQ(delayed[0].first, 1.0f);
  reg.reset();  // the retry keeps the request alive
  delayed[0].second();
  Pump();
  // No handler was added for the second sending, so the letter shows that the one attached to the
  // first is still in place. B is the strategy the fixture starts the server with.
  EXPECT_EQ(letter, "B");

  // Not a login message: the tip only.
  server_->AddFault({rpserver::FaultKind::Status500, "gamepass", 1});
  std::make_shared<rp::CGGamePass>(1, 1)->SendMessage(5000);
  Pump();
  EXPECT_EQ(tips.size(), 2u);
  // Still the one entry of the register request: the failed game pass added a second tip but no
  // retry.
  EXPECT_EQ(delayed.size(), 1u);

  // A forced WeChat login pending: the listener hears of it, nothing is resent.
  needWeChat = true;
  server_->AddFault({rpserver::FaultKind::Status500, "register", 1});
  std::make_shared<rp::CGRegister>()->SendMessage(5000);
  Pump();
  EXPECT_EQ(weChatFailures, 1);
  EXPECT_EQ(delayed.size(), 1u);
  // The shared reset makes no call that removes this handler, so the test takes it out itself,
  // before the local variables used by its hooks go away.
  rp::RedPacketNetworkErrorHandler::Uninstall();
}

TEST_F(RoundTrip, ServerRefusesABadSignatureAndTheRequestFails) {
  // The server copied the right key into its options during SetUp, so replacing the client's hook
  // makes only the client sign differently.
  rp::RedPacketEnvironment::Instance().signKey = [] { return std::string("not the key"); };
  FailureLog failures;
  std::make_shared<rp::CGGamePass>(1, 1)->SendMessage(5000);
  Pump();
  EXPECT_EQ(failures.errorEvents, 1);
  // This test does not register first, so the refused request is the only one seen. The server
  // records it even though it answers 403.
  ASSERT_EQ(server_->SeenCount(), 1u);
  EXPECT_FALSE(server_->Seen()[0].signOk);
  EXPECT_EQ(server_->Seen()[0].status, 403);
}

}  // namespace

// RoundTrip and rp come from the unnamed namespace closed above; their names stay visible for the
// rest of this source file.
TEST_F(RoundTrip, LotteryAndCashDrawPayTheCellTheyName) {
  RegisterAndLoadTables();
  ASSERT_TRUE(tablesLoaded_);
  // The rewards below are compared with the rows the client loaded, so the tables must be in place
  // before the first draw.
  const auto& tables = rp::GCInitModel::gcInitModel();
  ASSERT_TRUE(tables.newDrawPage && tables.cashDrawPage);
  for (int draw = 0; draw < 4; ++draw) {
    rp::GCLotteryTrigger got;
    std::make_shared<rp::CGLotteryTrigger>()->SendMessage(5000).OnReply<rp::GCLotteryTrigger>(
        [&](rp::GCLotteryTrigger& r) { got = r; });
    Pump();
    if (draw < 3) {  // three draws a day in the local account
      ASSERT_GE(got.areaId, 1);
      ASSERT_LE(got.areaId, 8);
      // Lottery cells count from 1, so areaId 1 is row 0 and areaId 8 is row 7. An areaId of 0 is
      // left to mean that nothing was drawn.
      EXPECT_DOUBLE_EQ(got.redMoney, (*tables.newDrawPage)[size_t(got.areaId - 1)].bonusNum);
      // The three paid draws leave 2, 1 and 0.
      EXPECT_EQ(got.surplusDrawNum, 2 - draw);
    } else {
      EXPECT_EQ(got.areaId, 0);  // used up: nothing paid
      EXPECT_DOUBLE_EQ(got.redMoney, 0);
    }
  }
  for (int draw = 0; draw < 6; ++draw) {
    rp::GCCashDraw got;
    std::make_shared<rp::CGCashDraw>()->SendMessage(5000).OnReply<rp::GCCashDraw>([&](rp::GCCashDraw& r) { got = r; });
    Pump();
    ASSERT_TRUE(got.result);
    ASSERT_GE(got.areaId, 0);
    ASSERT_LT(got.areaId, 8);
    // Unlike the lottery, cash draw cells count from 0, so areaId is the row index itself.
    const auto& row = (*tables.cashDrawPage)[size_t(got.areaId)];
    EXPECT_EQ(got.bonusType, row.bonusType);
    EXPECT_DOUBLE_EQ(got.bonusNum, row.bonusNum);
    ASSERT_TRUE(got.cashChanceData.has_value());
    // A row with bonusType 1 must leave the chance count at 0, while a row of another type with
    // bonusNum 2 must give 2.
    EXPECT_DOUBLE_EQ(got.cashChanceData->count, got.bonusType == 1 ? 0 : row.bonusNum);
  }
}

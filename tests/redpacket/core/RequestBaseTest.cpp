// Request base: bodies, paths by strategy letter, reply names, stored
// identity, headers, time-outs and the handler table.
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Md5.h"

#include "RedPacketServerFixture.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/core/CGBindWechat.h"
#include "redpacket/core/CGBubbleRed.h"
#include "redpacket/core/CGCashDraw.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGInitModel.h"
#include "redpacket/core/CGLogout.h"
#include "redpacket/core/CGRed4TurnTable.h"
#include "redpacket/core/CGRed6CaptchaCheck.h"
#include "redpacket/core/CGActivateReYun.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/MoneyRecordEntity.h"

namespace {

namespace rp = quvi::cashRedPacket;

class RequestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    // A fixed clock makes the "time" field predictable, which lets the tests compare whole body
    // texts.
    rp::RedPacketEnvironment::Instance().currentTimeMillis = [] { return int64_t(1700000000123); };
    // The key ends up as the last part of the signed text, as the header test works out.
    rp::RedPacketEnvironment::Instance().signKey = [] { return std::string("k"); };
    rp::RedPacketHubHooks::Instance().serverUrl = [] { return std::string("http://server"); };
  }
  void TearDown() override { redpacket_test::ResetRedPacketState(); }
};

TEST_F(RequestBase, NothingStoredReadsAsDefaults) {
  EXPECT_EQ(rp::CGBase::UserId(), 0);
  EXPECT_EQ(rp::CGBase::UserStrategy(), "");
  EXPECT_EQ(rp::CGBase::PLAYER_TOKEN(), "");
  // The player id is the prefix of the key. With nothing stored the id is 0, so the key starts
  // with "0".
  EXPECT_EQ(rp::CGBase::PLAYER_MONEY_KEY(), "0PlayerMoney");
  EXPECT_EQ(rp::CGBase::GetPlayerMoney(), 0.0f);
  EXPECT_EQ(rp::CGBase::GetPlayerGold(), 0);
  // This counter starts at 1, not 0, in line with the lower bound checked in the counter test.
  EXPECT_EQ(rp::CGBase::UserMaxPassNum(), 1);
  // A stored id that is not a number reads as 0 instead of failing.
  engine::PlayerPrefs::SetString("PlayerId", "abc");
  EXPECT_EQ(rp::CGBase::UserId(), 0);
}

TEST_F(RequestBase, BalancesAreKeptPerPlayerAndNotifyTheListener) {
  // Both start at -1, a value no call here sends, so a missing notification cannot pass unnoticed.
  float notifiedMoney = -1;
  int64_t notifiedGold = -1;
  rp::RedPacketHubHooks::Instance().onMoneyChange = [&](float m) { notifiedMoney = m; };
  rp::RedPacketHubHooks::Instance().onGoldChange = [&](int64_t g) { notifiedGold = g; };
  // Must come before the balances: their storage keys are built from the current id. Called with
  // an argument these functions store, without one they read.
  rp::CGBase::UserId(42);
  rp::CGBase::SetPlayerMoney(1.5f);
  // 2 to the power of 40 is 1099511627776, too large for 32 bits. It is stored as text, so all
  // digits are kept.
  rp::CGBase::SetPlayerGold(int64_t(1) << 40);
  rp::CGBase::SetPlayerTotalMoney(9.0f);
  EXPECT_EQ(notifiedMoney, 1.5f);
  EXPECT_EQ(notifiedGold, int64_t(1) << 40);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("42PlayerMoney"), 1.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("42PlayerGold"), "1099511627776");
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("42PlayerTotalMoney"), 9.0f);
  // Changing the id changes the key to one with nothing stored, so the new player starts at 0 and
  // does not see the 1.5 of player 42.
  rp::CGBase::UserId(43);
  EXPECT_EQ(rp::CGBase::GetPlayerMoney(), 0.0f);
}

TEST_F(RequestBase, PassAndLevelCountersStoreValuesBelowTwoAsOne) {
  // Each pair is the value stored and the value read back: 0 and -5 are raised to 1, while 2 and 7
  // stay as they are.
  for (auto [in, out] : {std::pair{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {7, 7}}) {
    rp::CGBase::UserMaxPassNum(in);
    // Both counters get the same input but are checked one by one, so each has to apply the lower
    // bound itself.
    rp::CGBase::PlayerMaxLevel(in);
    EXPECT_EQ(rp::CGBase::UserMaxPassNum(), out) << in;
    EXPECT_EQ(rp::CGBase::PlayerMaxLevel(), out) << in;
  }
}

TEST_F(RequestBase, PathsFollowTheStoredLetter) {
  struct Case {
    std::string letter;
    // A function and not a finished request, so that each request is built only after its letter
    // has been stored.
    std::function<std::shared_ptr<rp::CGBase>()> make;
    std::string path;
  } cases[] = {
      {"", [] { return std::make_shared<rp::CGGamePass>(1, 1); }, "new/gamepass"},
      {"B", [] { return std::make_shared<rp::CGDoubleReward>(rp::DoubleRewardType::Sign); }, "new/double/reward"},
      {"E", [] { return std::make_shared<rp::CGGamePass>(1, 1); }, "e/gamepass"},
      {"D", [] { return std::make_shared<rp::CGCashDraw>(); }, "d/cashdraw"},
      {"B", [] { return std::make_shared<rp::CGRed6CaptchaCheck>("t", "r"); }, "new//captcha/check"},
      {"F", [] { return std::make_shared<rp::CGRed6CaptchaCheck>("t", "r"); }, "f//captcha/check"},
      {"B", [] { return std::make_shared<rp::CGRed4TurnTable>(); }, "/d/turntable"},
      {"A", [] { return std::make_shared<rp::CGInitModel>(); }, "init/simple/models"},
      {"C", [] { return std::make_shared<rp::CGInitModel>(); }, "c/init/simple_models"},
      {"D", [] { return std::make_shared<rp::CGInitModel>(); }, "/d/init/simple_models"},
      {"E", [] { return std::make_shared<rp::CGInitModel>(); }, "/e/init/simple_modules"},
      {"F", [] { return std::make_shared<rp::CGInitModel>(); }, "/f/init/simple_modules"},
      {"C", [] { return std::make_shared<rp::CGBindWechat>("c"); }, "c/bind/wechat"},
      {"B", [] { return std::make_shared<rp::CGBindWechat>("c"); }, "bind/wechat"},
      {"C", [] { return std::make_shared<rp::CGBubbleRed>(1); }, "c/bubble/red"},
      {"F", [] { return std::make_shared<rp::CGBubbleRed>(1); }, "bubble/red"},
      {"C", [] { return std::make_shared<rp::CGWechatCash>(1); }, "c/wechat/cash"},
      {"D", [] { return std::make_shared<rp::CGWechatCash>(1); }, "/d/wechat/cash"},
      {"A", [] { return std::make_shared<rp::CGWechatCash>(1); }, "wechat/cash"},
  };
  for (const Case& c : cases) {
    // Has to precede make(), since the letter in force decides the path. Paths are compared
    // exactly, including leading and doubled slashes and the change from "models" to "modules"
    // between D and E.
    rp::CGBase::UserStrategy(c.letter);
    EXPECT_EQ(c.make()->GetPath(), c.path) << c.letter << " " << c.make()->RequestClassName();
  }
}

TEST_F(RequestBase, ReplyNameIsTheRequestNameWithGCForCG) {
  EXPECT_EQ(rp::CGRegister().GetReceiveType(), "quvi.cashRedPacket.GCRegister");
  EXPECT_EQ(rp::CGGamePass(1, 1).GetReceiveType(), "quvi.cashRedPacket.GCGamePass");
  // This reply type carries no namespace, unlike the two above, so the prefix cannot be assumed
  // for every request.
  EXPECT_EQ(rp::CGActivateReYun().GetReceiveType(), "GCActivateReYun");
  EXPECT_TRUE(rp::GCBase::IsKnownType("quvi.cashRedPacket.GCGamePass"));
  // The short name is accepted as well as the full one.
  EXPECT_TRUE(rp::GCBase::IsKnownType("GCGamePass"));
  EXPECT_TRUE(rp::GCBase::IsKnownType("GCActivateReYun"));
  EXPECT_FALSE(rp::GCBase::IsKnownType("quvi.cashRedPacket.GCNothing"));
}

TEST_F(RequestBase, BodiesHoldTheBaseFieldsFirstThenTheirOwnInOrder) {
  // Id and letter are stored before sending, because they are stamped into the body together with
  // the time.
  rp::CGBase::UserId(7);
  rp::CGBase::UserStrategy("D");
  auto pass = std::make_shared<rp::CGGamePass>(3, 2);
  pass->SendMessage(5000);  // no HTTP client: stamped, then failed
  // Comparing the text, not the parsed values, also fixes the order of the fields.
  EXPECT_EQ(engine::JsonText(pass->BodyJson()),
            R"({"userID":7,"userType":"D","time":1700000000123,"maxPassId":3,"playerLevel":2,"passType":0})");

  auto ad = std::make_shared<rp::CGADCount>(0.25, true, 1);
  ad->SendMessage(5000);
  EXPECT_EQ(engine::JsonText(ad->BodyJson()),
            R"({"userID":7,"userType":"D","time":1700000000123,"adType":1,"isActiveClick":true,"price":0.25})");

  // The register body carries "userType" once, with the stored letter.
  auto reg = std::make_shared<rp::CGRegister>("code1");
  reg->SendMessage(5000);
  engine::json body = reg->BodyJson();
  std::vector<std::string> keys;
  // Walking the body gives the keys in the order they were added, which the comparison below
  // depends on.
  for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"userID", "userType", "time", "device", "deviceidfa", "deviceidfv",
                                            "appversion", "deviceudid", "gamePackage", "realGamePackage",
                                            "channelId", "IMEI", "operatingSystem", "deviceName", "deviceModel",
                                            "OAID", "isActivateReYun", "supportUserType", "code"}));
  // Although the request has its own list of supported letters, "userType" must still hold the
  // single stored one, D.
  EXPECT_EQ(body["userType"], "D");
  EXPECT_EQ(body["supportUserType"], engine::json::parse(R"(["A","B","C","D","E","F"])"));
  EXPECT_TRUE(reg->IsLoginMsg());
}

TEST_F(RequestBase, TableRequestSendsTheLanguageBySystemLanguage) {
  rp::RedPacketEnvironment::Instance().systemLanguageChinese = [] { return true; };
  // The language is fixed when the request is built, so a new one is made after each change of the
  // system language: 0 for Chinese, 1 otherwise.
  EXPECT_EQ(rp::CGInitModel().language, 0);
  rp::RedPacketEnvironment::Instance().systemLanguageChinese = [] { return false; };
  EXPECT_EQ(rp::CGInitModel().language, 1);
  EXPECT_TRUE(rp::CGInitModel().IsLoginMsg());
  EXPECT_EQ(rp::CGInitModel().sub_user_type, "");
}

TEST_F(RequestBase, HeadersInOrderWithTheTokenOnlyWhenStored) {
  rp::CGBase::UserId(7);
  auto pass = std::make_shared<rp::CGGamePass>(1, 1);
  // Set by hand because this request is never sent and so gets no time stamp. The value appears
  // both in the "timestamp" header and in the signature.
  pass->time = 99;
  // Builds the headers anew at each call, so the second call picks up the token stored in between.
  auto names = [&] {
    std::vector<std::string> out;
    for (auto& [name, value] : rp::RedPacketNetworkManager::BuildHeaders(*pass, "{}")) out.push_back(name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"gamePackage", "deviceudid", "timestamp", "sign", "apiver"}));
  rp::CGBase::PLAYER_TOKEN("tok");
  EXPECT_EQ(names(), (std::vector<std::string>{"gamePackage", "deviceudid", "timestamp", "sign", "token", "apiver"}));
  // Built after the token was stored. The token sits between "sign" and "apiver", so index 4 is
  // the token and "apiver" moves to 5.
  auto headers = rp::RedPacketNetworkManager::BuildHeaders(*pass, "{}");
  EXPECT_EQ(headers[2].second, "99");
  // The signed text is player id, body, time and key joined without separators: "7", "{}", "99"
  // and "k".
  EXPECT_EQ(headers[3].second, engine::Md5::Hex("7{}99k"));
  EXPECT_EQ(headers[4].second, "tok");
  EXPECT_EQ(headers[5].second, "2.0");
  // The device id is made once and kept.
  EXPECT_EQ(headers[1].second, rp::RedPacketNetworkManager::GetUDID());
  EXPECT_EQ(headers[1].second.size(), 36u + 1 + 13);
}

TEST_F(RequestBase, TimeOutsAreWholeSecondsOfAtLeastOne) {
  EXPECT_EQ(rp::RedPacketNetworkManager::TimeoutSeconds(5000), 5);
  // Milliseconds are cut down, not rounded: 1500 gives 1, not 2.
  EXPECT_EQ(rp::RedPacketNetworkManager::TimeoutSeconds(1500), 1);
  // 0 would mean "no limit" to the client: a sub-second time-out still bounds the request.
  EXPECT_EQ(rp::RedPacketNetworkManager::TimeoutSeconds(999), 1);
}

TEST_F(RequestBase, SendBeforeLoginStartsTheLoginAndStillSends) {
  int logins = 0;
  rp::RedPacketHubHooks::Instance().isLoginSuccess = [] { return false; };
  // Only counts the call and starts no real login, so the number of triggers can be checked.
  rp::RedPacketHubHooks::Instance().sendLoginMsg = [&] { ++logins; };
  int failures = 0;
  std::make_shared<rp::CGGamePass>(1, 1)->SendMessage(5000).AddErrorAction([&] { ++failures; });
  EXPECT_EQ(logins, 1);
  // The register request is itself a login message. If it started the login too, sending one would
  // ask for another.
  std::make_shared<rp::CGRegister>()->SendMessage(5000);
  EXPECT_EQ(logins, 1) << "a login message does not trigger the login";
}

TEST_F(RequestBase, HandlersReplaceEachOtherUnlessCanMulti) {
  std::vector<int> ran;
  auto& dispatcher = rp::ReplyDispatcher::Instance();
  std::string type = "quvi.cashRedPacket.GCLogout";
  auto add = [&](int n, bool canMulti) {
    // The number is captured by value because the handler runs after add has returned; the list is
    // captured by reference so the test sees what ran.
    std::make_shared<rp::CGLogout>()->AddMessageEvent([&ran, n](rp::GCBase&) { ran.push_back(n); }, canMulti);
  };
  add(1, false);
  add(2, false);
  // Handler 2 took the place of handler 1, so only 2 runs. It stays registered afterwards and runs
  // again at the next dispatch.
  dispatcher.Dispatch({type, R"({"result":true})"});
  EXPECT_EQ(ran, (std::vector<int>{2}));
  ran.clear();
  // With canMulti the new handler joins the existing one, and both run in the order they were
  // added.
  add(3, true);
  dispatcher.Dispatch({type, R"({"result":true})"});
  EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST_F(RequestBase, MoneyRecordDescriptions) {
  struct Case {
    int type;
    const char* text;
  } cases[] = {{-2, "游戏多倍金币"}, {2, "游戏多倍红包"}, {7, "提现到账"},  {99, "游戏红包"},
               {-99, "游戏金币"},    {101, "签到红包"},    {-25, "金币兑换红包"}, {33, "转盘红包"}};
  for (const Case& c : cases) EXPECT_EQ(rp::MoneyRecordEntity::GetRecordDesc(c.type), c.text) << c.type;
}

}  // namespace

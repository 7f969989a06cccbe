// Strategy D's head-up window, its entry icons and the sign-in window.
#include <gtest/gtest.h>

#include "game/GameScreenInset.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketWidgetEnv.h"
#include "redpacket/variants/Red4AutoWindow.h"
#include "redpacket/variants/Red4AutoWindowCtrl.h"
#include "redpacket/variants/Red4CashTipsModel.h"
#include "redpacket/variants/Red4Fixture.h"
#include "redpacket/variants/Red4FiveRedModel.h"
#include "redpacket/variants/Red4GetCashRewardWindow.h"
#include "redpacket/variants/Red4Sign7ListItem.h"
#include "redpacket/variants/Red4SignModel.h"
#include "redpacket/variants/Red4SignWindow.h"
#include "redpacket/variants/Red4SignWindowCtrl.h"

using namespace red4_test;

TEST(Red4CashTipsModel, FirstAvailableTierDecides) {
  auto row = [](int id, double amount, int left) {
    rp::NewCash1Template t;
    t.id = id;
    t.cashAmount = amount;
    t.surplusCount = left;
    return t;
  };
  struct Case {
    const char* name;
    std::vector<rp::NewCash1Template> rows;
    int tier;
  };
  // Rows are tried in table order, and the first with something left and a known amount decides:
  // 0.3 is tier 0, 0.5 tier 1, 1 tier 2. So the row for 1 wins when it stands before 0.3. An
  // amount of 0.305 still matches 0.3, but 0.32 matches nothing and gives -1.
  const Case cases[] = {
      {"0.3 used up, 0.5 left", {row(1, 0.3, 0), row(2, 0.5, 1), row(3, 1, 1)}, 1},
      {"order of the table", {row(3, 1, 1), row(1, 0.3, 1)}, 2},
      {"0.305 counts as 0.3", {row(1, 0.305, 1)}, 0},
      {"other amounts only", {row(1, 5, 1), row(2, 0.32, 1)}, -1},
      {"none", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const rp::NewCash1Template*> rows;
    // Points into the case's own rows, so the loop has to bind by reference; a copy would leave a
    // dangling pointer.
    for (const auto& r : c.rows) rows.push_back(&r);
    EXPECT_EQ(rp::Red4CashTipsModel::PickTier(rows).index, c.tier);
  }
}

TEST(Red4Sign7ListItem, IconNumbersPastTheListShowTheLast) {
  const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  // Numbers are indexes from 0 and are clamped at both ends: 9 gives the last of five, -2 the
  // first. An empty list has no last entry and gives an empty name.
  EXPECT_EQ(rp::Red4Sign7ListItem::IconSprite(five, 9), "e");
  EXPECT_EQ(rp::Red4Sign7ListItem::IconSprite(five, 1), "b");
  EXPECT_EQ(rp::Red4Sign7ListItem::IconSprite(five, -2), "a");
  EXPECT_EQ(rp::Red4Sign7ListItem::IconSprite({}, 1), "");
}

TEST(Red4SignWindow, TenDayButton) {
  struct Case {
    bool signedToday;
    int days;
    bool turntable, canCash;
    const char* text;
    bool signedLook;
  };
  // Not signed today beats everything else, even on day 10 with a draw and cash waiting. Once
  // signed, day 10 offers the draw if one is left. With the draw used up it shows cash when that
  // can be taken, otherwise the used draw. Cash keeps the signed look although its text invites a
  // tap.
  const Case cases[] = {{false, 4, false, false, "签到", false},   {true, 4, false, false, "已签到", true},
                        {true, 10, true, false, "抽奖", false},    {true, 10, false, false, "已抽奖", true},
                        {true, 10, false, true, "提现", true},     {false, 10, true, true, "签到", false}};
  for (const Case& c : cases) {
    rp::GCNewLogin a;
    a.tenDaysHadSign = c.signedToday;
    a.cumulateSignCount = c.days;
    a.canUseTenSignTurntable = c.turntable;
    const auto state = rp::Red4SignWindow::TenDayState(a, c.canCash);
    EXPECT_EQ(state.text, c.text);
    EXPECT_EQ(state.signedLook, c.signedLook);
  }
  EXPECT_EQ(rp::Red4SignWindow::TenDayDesc(3),
            "<color=#C84228>20元现金</color><size=26>\n连续签到10天可获得提现机会\n已连续签到3/10天</size>");
}

// Adds to the strategy D scene the tables and the login state that the entry icons read.
class Red4HeadUpTest : public Red4WindowTest {
 protected:
  void SetUp() override {
    Red4WindowTest::SetUp();
    // This local is the widget environment. It hides the fixture member of the same name, which is
    // the ad environment.
    auto& env = rp::RedPacketWidgetEnv::Instance();
    env.hubExists = [] { return true; };
    env.isLoginSuccess = [] { return true; };
    env.tablesArrived = [] { return true; };
    env.taskOpenCashLimit = [] { return 250.0; };
    // The hook holds a pointer to this test object, so it can be used only while the test lives.
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& t) { tips.push_back(t); };
    auto tables = std::make_shared<rp::GCInitModel>();
    std::vector<rp::DSevenDaySignTemplate> page(7);
    for (int i = 0; i < 7; ++i) {
      // Day 1 pays 0.1 and day 7 pays 0.7, so an item that shows the wrong day's row is noticed.
      page[i].bonusNum = 0.1 * (i + 1);
      page[i].icon = i;
    }
    // Icon 9 lies past the sprite list on purpose: the seventh day must fall back to the last
    // sprite, which the sign-in test expects to be "star".
    page[6].icon = 9;
    tables->sevenDaysSignPage = page;
    rp::GCInitModel::gcInitModel(tables);
    account->surplusDailyRedCount = 2;
  }
  rp::Red4AutoWindow* OpenHeadUp() {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open("Red4AutoWindow", std::any()));
    return manager->GetUI<rp::Red4AutoWindow>();
  }
  // Searches below the window's controller and returns null when the entry is not there.
  template <class T>
  T* Icon(rp::Red4AutoWindow* w) {
    return w->ctrl->gameObject()->template GetComponentInChildren<T>(true);
  }
  std::vector<std::string> tips;
};

TEST_F(Red4HeadUpTest, HeadUpKeepsItsBandAndShowsTheEntries) {
  auto* w = OpenHeadUp();
  ASSERT_NE(w, nullptr);
  EXPECT_GT(game::GameScreenInset::reservedTop(), 0.f);
  EXPECT_FALSE(Shown(w->ctrl->gamePassBtn));
  auto* sign = Icon<rp::Red4SignModel>(w);
  auto* five = Icon<rp::Red4FiveRedModel>(w);
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(five, nullptr);
  EXPECT_TRUE(Shown(sign->mainBtn));
  EXPECT_TRUE(Shown(five->mainBtn));
  EXPECT_EQ(five->remainCount->text(), "剩余2次");
  Shot("Red4AutoWindow");

  // Everything signed on both tracks: the sign-in entry has nothing left to offer.
  account->tenDaysHadSign = account->sevenDaysHadSign = true;
  account->cumulateSignCount = 10;
  account->sevenDaySignCount = 7;
  // The account fields were set directly, so the entry is told to look again. Both tracks are at
  // their ends, 10 and 7 days, and both are signed today.
  sign->RefreshMainBtnState();
  EXPECT_FALSE(Shown(sign->mainBtn));
}

TEST_F(Red4HeadUpTest, DailyRedPacketClaimsOnceAndKeepsTheBalanceOnARefusal) {
  auto* five = Icon<rp::Red4FiveRedModel>(OpenHeadUp());
  ASSERT_NE(five, nullptr);
  five->mainBtn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"Red4FiveRedOpenClick"});
  WatchVideo();
  // Set once the video has closed and the claim is out. While it holds, a press starts neither a
  // video nor a second claim.
  EXPECT_TRUE(five->isRequsetMsg);
  five->mainBtn->Press();  // nothing while the claim is under way
  EXPECT_EQ(listener->rewardPositions.size(), 1u);
  EXPECT_EQ(http->Count("target/reward"), 1);
  http->FailLast();
  // A failed request must clear the flag, or the daily packet could not be tried again.
  EXPECT_FALSE(five->isRequsetMsg);

  five->mainBtn->Press();
  WatchVideo();
  account->currentMoney = 1.5;
  // The refusal carries no balance. The 1.5 set just before must survive, not be overwritten with
  // 0 from the absent field.
  red2_test::Reply("GCRed2GetTaskReward", {{"type", 6}, {"result", false}});
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.5);
  EXPECT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_FALSE(five->isRequsetMsg);

  five->mainBtn->Press();
  WatchVideo();
  red2_test::Reply("GCRed2GetTaskReward", {{"type", 6}, {"result", true}, {"surplusDailyRedCount", 0},
                                           {"currentMoney", 1.8}, {"bonusType", 0}, {"bonusNum", 0.3}});
  // On success the balance and the remaining count come from the reply, while the popup shows the
  // 0.3 that was won.
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
  EXPECT_EQ(five->remainCount->text(), "剩余0次");
  auto* popup = manager->GetUI<rp::Red4GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->red2GetCashRewardParams.money, 0.3);

  // With nothing left the press must stop at the tip, before any video; the count taken here
  // proves that none started.
  const size_t videos = listener->rewardPositions.size();
  five->mainBtn->Press();
  EXPECT_EQ(tips.back(), "今日已领完，请明日再来");
  EXPECT_EQ(listener->rewardPositions.size(), videos);
}

TEST_F(Red4HeadUpTest, SignWindowMarksTodayAndSignsByVideo) {
  // Three days are done and today is open, so items 0 to 2 carry the signed mark and item 3 is
  // highlighted as today's.
  account->sevenDaySignCount = 3;
  account->cumulateSignCount = 3;
  auto* sign = Icon<rp::Red4SignModel>(OpenHeadUp());
  ASSERT_NE(sign, nullptr);
  sign->mainBtn->Press();
  auto* w = manager->GetUI<rp::Red4SignWindow>();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->red4Sign7ListItems.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    auto& item = w->red4Sign7ListItems[i];
    EXPECT_EQ(item->title->text(), "第" + std::to_string(i + 1) + "天");
    EXPECT_EQ(Shown(item->haveSignImg), i < 3);
    EXPECT_EQ(Shown(item->bg), i == 3);
  }
  EXPECT_EQ(w->red4Sign7ListItems[0]->desc->text(), "0.1元");
  EXPECT_EQ(w->red4Sign7ListItems[6]->icon->sprite(), engine::Resources::LoadSprite("star"));
  EXPECT_EQ(w->ctrl->sign2BtnText->text(), "签到");
  EXPECT_EQ(w->ctrl->sign1BtnText->text(), "签到");
  Shot("Red4SignWindow");

  w->ctrl->sign2Btn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"Red4SevenDaySignClick"});
  WatchVideo();
  // The sign-in request leaves only after the video has closed.
  EXPECT_EQ(http->Count("signtrigger"), 1);
  // The open window has to follow the reply: day 4 gains its mark and the button changes its text.
  red2_test::Reply("GCRed4Sign", {{"result", true}, {"signType", 2}, {"sevenDaysHadSign", true},
                                  {"sevenDaySignCount", 4}, {"currentMoney", 1.9}});
  EXPECT_EQ(w->ctrl->sign2BtnText->text(), "已签到");
  EXPECT_TRUE(Shown(w->red4Sign7ListItems[3]->haveSignImg));
  EXPECT_FALSE(Shown(w->red4Sign7ListItems[4]->bg));  // signed today: no day is today's
  w->ctrl->sign2Btn->Press();
  // Still the one video from before: a signed day's button starts nothing.
  EXPECT_EQ(listener->rewardPositions.size(), 1u);
}

TEST_F(Red4HeadUpTest, TenthDayNeedsWeChatThenOpensNothingOnceUsed) {
  account->tenDaysHadSign = true;
  account->cumulateSignCount = 10;
  // Day 10 is signed and its draw is spent, so only the cash side of the button is left.
  account->canUseTenSignTurntable = false;
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open("Red4SignWindow", std::any()));
  auto* w = manager->GetUI<rp::Red4SignWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ctrl->sign1BtnText->text(), "已抽奖");
  w->ctrl->sign1Btn->Press();
  EXPECT_NE(manager->GetUI("Red2BindWXWindow"), nullptr);
  manager->CloseUI("Red2BindWXWindow");
  // With an openId the binding window no longer stands in the way. The same press then opens no
  // binding window, asks for no video and sends no request.
  account->openId = "wx";
  w->ctrl->sign1Btn->Press();
  EXPECT_EQ(manager->GetUI("Red2BindWXWindow"), nullptr);
  EXPECT_TRUE(listener->rewardPositions.empty());
  EXPECT_EQ(http->posts.size(), 0u);
}

// Floating bubbles and the treasure box: drifting and bouncing inside the
// box, shown by the account, one claim per bubble, the box bar's taps and
// decay, one request at a time and the reward popup.
#include <gtest/gtest.h>

#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2BubblePlane.h"
#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2OpenBoxWindow.h"
#include "redpacket/common/Red2OpenBoxWindowCtrl.h"
#include "redpacket/core/Red2GetCashRewardParams.h"

using namespace red2_test;

namespace {

// Loads one bubble prefab and makes up the server replies that the tests deliver to it.
class Red2BubbleTest : public Red2GamesTest {
 protected:
  rp::Red2BubblePlane* LoadBubble(const std::string& prefab) {
    // The fixture keeps the reference, so the returned plane stays valid through the test; loading
    // another prefab replaces it.
    holder = Load(prefab);
    return holder ? holder->GetComponent<rp::Red2BubblePlane>() : nullptr;
  }
  static rp::GCBubbleRed Reply(double money, int bonusType = 0, int gold = 0) {
    rp::GCBubbleRed r;
    r.redMoney = money;
    r.gold = gold;
    r.bonusType = bonusType;
    // The new balance is 1.5 plus the reward, so Reply(0.12) leads to the 1.62 and Reply(0.4) to
    // the 1.9 expected below.
    r.currentMoney = 1.5 + money;
    r.nextMultipleRed = money * 3;
    return r;
  }
  engine::Ref<engine::GameObject> holder;
};

TEST_F(Red2BubbleTest, ABubbleDriftsInsideItsBoxAndBouncesOffEachBorder) {
  // Set before loading, so the bubble is already due when the plane starts.
  account->hadBubbleRed = true;
  auto* plane = LoadBubble("Prefabs/Red2BubbleRedPlane");
  ASSERT_NE(plane, nullptr);
  EXPECT_FLOAT_EQ(plane->moveLeftBorder, -250);
  EXPECT_FLOAT_EQ(plane->moveRightBorder, 250);
  EXPECT_FLOAT_EQ(plane->moveDownBorder, -150);
  EXPECT_FLOAT_EQ(plane->moveUpBorder, 150);
  // The heading has length 1, so the speed stays the same in every direction.
  EXPECT_NEAR(std::hypot(plane->moveDir.x, plane->moveDir.y), 1, 1e-5);
  engine::RectTransform* bubble = plane->clickBtn->gameObject()->transform();
  // Table of starts and headings: each bounce lands on the border and flips one component.
  struct Case {
    engine::Vector2 at, dir;
    float wantX, wantY, dirX, dirY;
  };
  // The overshoot is cut off at the border, not reflected: from -245 an 18 unit step left would
  // reach -263 and ends at -250. In the last row both axes overshoot, to 258.8 and 162.4, so both
  // clamp and both components flip in the same step.
  const Case cases[] = {{{-245, 0}, {-1, 0}, -250, 0, 1, 0},
                        {{245, 0}, {1, 0}, 250, 0, -1, 0},
                        {{0, -145}, {0, -1}, 0, -150, 0, 1},
                        {{0, 145}, {0, 1}, 0, 150, 0, -1},
                        {{248, 148}, {0.6f, 0.8f}, 250, 150, -0.6f, -0.8f}};
  for (const Case& c : cases) {
    bubble->SetAnchoredPosition(c.at);
    plane->moveDir = c.dir;
    plane->Move(0.1f);  // 18 units: past the border
    EXPECT_FLOAT_EQ(bubble->anchoredPosition().x, c.wantX);
    EXPECT_FLOAT_EQ(bubble->anchoredPosition().y, c.wantY);
    EXPECT_FLOAT_EQ(plane->moveDir.x, c.dirX);
    EXPECT_FLOAT_EQ(plane->moveDir.y, c.dirY);
  }
  // Twenty seconds in steps of 6 units, 3600 units of travel, which crosses the 500 by 300 box
  // several times on each axis. It starts in the corner where the last case ended.
  for (int i = 0; i < 600; ++i) {
    plane->Move(1.0f / 30);
    const auto p = bubble->anchoredPosition();
    ASSERT_TRUE(p.x >= -250 && p.x <= 250 && p.y >= -150 && p.y <= 150) << p.x << "," << p.y;
  }
}

TEST_F(Red2BubbleTest, TheRedPacketBubbleClaimsOnceAndItsReplyHidesItAndOpensTheReward) {
  account->hadBubbleRed = false;
  auto* plane = LoadBubble("Prefabs/Red2BubbleRedPlane");
  ASSERT_NE(plane, nullptr);
  EXPECT_FALSE(plane->clickBtn->gameObject()->activeSelf());
  account->SetHadBubbleBox(true);  // another kind: this plane stays hidden
  EXPECT_FALSE(plane->clickBtn->gameObject()->activeSelf());
  // The setter, unlike the plain field assignment above, makes the loaded plane show its bubble.
  account->SetHadBubbleRed(true);
  ASSERT_TRUE(plane->clickBtn->gameObject()->activeSelf());
  const auto p = plane->clickBtn->gameObject()->transform()->anchoredPosition();
  EXPECT_TRUE(p.x >= -250 && p.x <= 250 && p.y >= -150 && p.y <= 150);

  plane->clickBtn->Press();
  plane->clickBtn->Press();  // a second tap before the reply is not paid twice
  EXPECT_EQ(http->Sent("/bubble/red"), 1);
  int moneyEvents = 0;
  // Subscribed just before the reply and released right after it, so only events raised by the
  // reply itself are counted.
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  ASSERT_TRUE(Deliver("GCBubbleRed", *std::make_unique<rp::GCBubbleRed>(Reply(0.12))));
  sub->Release();
  EXPECT_FALSE(plane->clickBtn->gameObject()->activeSelf());
  EXPECT_FALSE(account->hadBubbleRed);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.62);
  EXPECT_EQ(moneyEvents, 0);  // the popup's coins raise it
  const auto* reward = windows.Last<rp::Red2GetCashRewardParams>("Red2GetCashRewardWindow");
  ASSERT_NE(reward, nullptr);
  EXPECT_DOUBLE_EQ(reward->money, 0.12);
  EXPECT_EQ(reward->doubleRewardType, rp::DoubleRewardType::BubbleRed);
  EXPECT_FALSE(plane->claiming());

  // A failed claim can be tried again.
  account->SetHadBubbleRed(true);
  plane->clickBtn->Press();
  // Fails the request in flight, which ends the claim without a reward. The next press then sends
  // again; Sent counts from the start of the test, so 1 + 2 gives 3.
  http->FailNext();
  EXPECT_FALSE(plane->claiming());
  plane->clickBtn->Press();
  EXPECT_EQ(http->Sent("/bubble/red"), 3);
}

TEST_F(Red2BubbleTest, AGoldBubblePaysItsGold) {
  account->hadBubbleRed = true;
  auto* plane = LoadBubble("Prefabs/Red2BubbleRedPlane");
  plane->clickBtn->Press();
  // Bonus type 1 selects the gold, so the popup's money field carries 300 and the 0.5 of red money
  // is not shown.
  Deliver("GCBubbleRed", *std::make_unique<rp::GCBubbleRed>(Reply(0.5, 1, 300)));
  const auto* reward = windows.Last<rp::Red2GetCashRewardParams>("Red2GetCashRewardWindow");
  ASSERT_NE(reward, nullptr);
  EXPECT_DOUBLE_EQ(reward->money, 300);
  EXPECT_EQ(reward->bonusType, 1);
}

// Adds the way into the treasure box: pressing the box bubble opens a window, and the claim is
// sent from there.
class Red2OpenBoxTest : public Red2BubbleTest {
 protected:
  rp::Red2OpenBoxWindow* OpenBox() {
    account->hadBoxRed = true;
    auto* plane = LoadBubble("Prefabs/Red2BubbleBoxPlane");
    EXPECT_NE(plane, nullptr);
    EXPECT_TRUE(plane->clickBtn->gameObject()->activeSelf());
    plane->clickBtn->Press();
    // Null when the press did not open the window, so each test checks the result before using it.
    auto* box = manager->GetUI<rp::Red2OpenBoxWindow>();
    return box;
  }
};

TEST_F(Red2OpenBoxTest, TapsFillTheBarItDecaysAndTheFirstTapAboveFullSendsOneRequest) {
  auto* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(http->Sent("/bubble/red"), 0);  // the box bubble opens the window, it does not claim
  Shot("Red2OpenBoxWindow");
  // Replaces the draw that decides how much a tap adds, which makes the progress exact.
  box->tapDraw = [] { return 0.3f; };  // four quick taps each drawing the most
  // Each pause of 0.05 s drains 0.02, that is 0.4 per second: 0.3 - 0.02 + 0.3 = 0.58, then 0.86,
  // then 1.14. Only the fourth tap passes 1, so only it sends the request.
  const double expected[] = {0.3, 0.58, 0.86, 1.14};
  for (int tap = 0; tap < 4; ++tap) {
    box->ctrl->openBtn->Press();
    EXPECT_NEAR(box->currProgress, expected[tap], 1e-4) << tap;
    EXPECT_EQ(http->Sent("/bubble/red"), tap == 3 ? 1 : 0) << tap;
    if (tap < 3) Seconds(0.05);  // the bar drains 0.02 between taps
  }
  const int sent = http->Sent("/bubble/red");
  ASSERT_EQ(sent, 1);
  EXPECT_TRUE(box->isRequest);
  EXPECT_FALSE(box->isStart);  // the decay stops
  const float held = box->currProgress;
  // With the decay still running, this half second would drain 0.2.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(box->currProgress, held);
  box->ctrl->openBtn->Press();
  box->ctrl->openBtn->Press();
  EXPECT_EQ(http->Sent("/bubble/red"), 1);  // none more while in flight

  // The reply closes the window, so box is not used from here on; the bubble is looked up again
  // through holder.
  ASSERT_TRUE(Deliver("GCBubbleRed", *std::make_unique<rp::GCBubbleRed>(Reply(0.4))));
  EXPECT_EQ(manager->GetUI<rp::Red2OpenBoxWindow>(), nullptr);
  EXPECT_FALSE(account->hadBoxRed);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.9);
  const auto* reward = windows.Last<rp::Red2GetCashRewardParams>("Red2GetCashRewardWindow");
  ASSERT_NE(reward, nullptr);
  EXPECT_DOUBLE_EQ(reward->money, 0.4);
  // Both kinds of bubble claim through the same address, so this type is what tells the popup that
  // the reward came from the box.
  EXPECT_EQ(reward->doubleRewardType, rp::DoubleRewardType::BubbleBox);
  EXPECT_FALSE(holder->GetComponent<rp::Red2BubblePlane>()->clickBtn->gameObject()->activeSelf());
}

TEST_F(Red2OpenBoxTest, AFailureKeepsTheProgressAndTheNextTapSendsAgain) {
  auto* box = OpenBox();
  ASSERT_NE(box, nullptr);
  box->tapDraw = [] { return 0.1f; };
  // One tap of 0.1 brings this to 1.05, just above full. No time passes in this test, so nothing
  // drains and the retry starts from the same 1.05.
  box->currProgress = 0.95f;
  box->ctrl->openBtn->Press();
  ASSERT_EQ(http->Sent("/bubble/red"), 1);
  const float kept = box->currProgress;
  http->FailNext();
  // Clearing isRequest is what lets the next tap send; while it is set, taps send nothing.
  EXPECT_FALSE(box->isRequest);
  EXPECT_FLOAT_EQ(box->currProgress, kept);
  box->ctrl->openBtn->Press();
  EXPECT_EQ(http->Sent("/bubble/red"), 2);
}

TEST_F(Red2OpenBoxTest, ABoxClosedWhileOpeningStillPaysAndTellsItsReward) {
  auto* box = OpenBox();
  ASSERT_NE(box, nullptr);
  // Already above full, so a single tap sends the request whatever amount it draws.
  box->currProgress = 1.1f;
  box->ctrl->openBtn->Press();
  ASSERT_EQ(http->Sent("/bubble/red"), 1);
  // Closed with the request still in flight: the reply must be handled without the window, or the
  // player would lose the reward.
  box->ctrl->closeBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red2OpenBoxWindow>(), nullptr);
  Deliver("GCBubbleRed", *std::make_unique<rp::GCBubbleRed>(Reply(0.3)));
  EXPECT_FALSE(account->hadBoxRed);
  EXPECT_EQ(windows.Count("Red2GetCashRewardWindow"), 1);
}

TEST_F(Red2BubbleTest, TheHeadUpWindowCarriesBothBubblesRainAndLottery) {
  // The switches and the account flags are set before the window opens, so it is built with all of
  // its games due.
  listener->config.red2_isOpenRedRain = true;
  listener->config.red2_isOpenLottery = true;
  account->hadBubbleRed = true;
  account->hadBoxRed = true;
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  auto planes = window->panelRoot()->GetComponentsInChildren<rp::Red2BubblePlane>(true);
  ASSERT_EQ(planes.size(), 2u);
  for (auto* p : planes) {
    // Unlike activeSelf, this also requires every parent inside the window to be active.
    EXPECT_TRUE(p->clickBtn->gameObject()->activeInHierarchy());
    // The same border as in the prefab loaded alone, so placing the plane in the window does not
    // change its drifting box.
    EXPECT_FLOAT_EQ(p->moveRightBorder, 250);
  }
  Shot("Red2AutoWindow_games");
}

}  // namespace

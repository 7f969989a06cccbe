// The red-rain plane: pairs of packets inside the screen edges for 3 s, one
// reward per rain and always this rain's own, a slow or failed reply, and the
// countdown window while the rain is not ready.
#include <gtest/gtest.h>

#include "platform/core/TestClock.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2RedRainPlane.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedRainCountWindow.h"
#include "redpacket/core/RedRainCountWindowCtrl.h"

using namespace red2_test;

namespace {

// Runs the rain plane alone, from the press on its button to the reward popup. A press sends the
// request and starts the packets at once, so the reply can come during the rain, after it or not
// at all, and the tests play each of these orders. The fixture counts reward openings through an
// open action and reads the amount from the popup, which shows both how often a rain paid and
// which rain it was. The last tests cover visibility and the countdown.
class Red2RedRainTest : public Red2GamesTest {
 protected:
  void SetUp() override {
    Red2GamesTest::SetUp();
    listener->config.red2_isOpenRedRain = true;
    root = Load("Prefabs/Red2RedRainPlane");
    ASSERT_TRUE(root);
    plane = root->GetComponent<rp::Red2RedRainPlane>();
    ASSERT_NE(plane, nullptr);
    // A fixed seed makes positions, scales and speeds the same on each run. It has to be set
    // before the first press, which starts the spawning.
    plane->random = &random;
    opens = rp::RedPacketWindows::Current().AddOpenAction([this](const std::string& w) {
      if (w == "Red2GetCashRewardWindow") ++rewards;
    });
    ui.Frame();
  }
  void TearDown() override {
    // The action captures this fixture, so it must be removed before the fixture goes away.
    rp::RedPacketWindows::Current().RemoveOpenAction(opens);
    Red2GamesTest::TearDown();
  }
  // Gives -1 when no popup is open, a value that none of the replies here uses.
  double RewardShown() {
    auto* popup = manager->GetUI<rp::Red2GetCashRewardWindow>();
    return popup ? popup->params.money : -1;
  }
  void CloseReward() { manager->CloseUI<rp::Red2GetCashRewardWindow>(); }
  // The new balance is 2.0 plus the rain's money, so a reply of 0.35 must leave 2.35 in the
  // account.
  static rp::GCRedRain Reply(double money) {
    rp::GCRedRain r;
    r.rainMoney = money;
    r.rainWaitTime = 300;
    r.currentMoney = 2.0 + money;
    r.nextMultipleRed = money * 2;
    return r;
  }

  // The plane keeps a pointer to this generator. Members are destroyed in reverse order, so
  // standing before root it outlives the fixture's hold on the plane.
  engine::Random random{7};
  engine::Ref<engine::GameObject> root;
  rp::Red2RedRainPlane* plane = nullptr;
  int opens = 0, rewards = 0;
};

TEST_F(Red2RedRainTest, PairsFallInsideTheScreenEdgesForAboutThreeSeconds) {
  EXPECT_TRUE(plane->allParent->activeSelf());
  plane->mainButton->Press();
  EXPECT_EQ(http->Sent("/new/redrain"), 1);
  EXPECT_FALSE(plane->mainButton->interactable());
  ASSERT_TRUE(plane->raining());
  const float w = plane->redRainParent->size().x, h = plane->redRainParent->size().y;
  size_t seen = 0;
  int pairs = 0;
  // At most 190 frames, a little over 3 s at 60 frames a second, so a rain that never stops
  // spawning fails the test instead of hanging it.
  for (int frame = 0; frame < 60 * 3 + 10 && plane->isStartCreateRedRain; ++frame) {
    ui.Frame();
    // Packets come in twos, left then right, so a pair is checked once both are in the list. The
    // index assumes that packets are only appended while the rain is spawning.
    for (; seen + 1 < plane->redRainList.size(); seen += 2, ++pairs) {
      const auto left = plane->redRainList[seen].obj->transform()->anchoredPosition();
      const auto right = plane->redRainList[seen + 1].obj->transform()->anchoredPosition();
      // Positions count from the middle of the parent: at a width of 1080 the left packet lies
      // between -440 and 0 and the right one between 0 and 440.
      EXPECT_GE(left.x, -w / 2 + 100);
      EXPECT_LE(left.x, 0);
      EXPECT_GE(right.x, 0);
      EXPECT_LE(right.x, w / 2 - 100);
      const float s = plane->redRainList[seen].obj->transform()->localScale().x;
      EXPECT_GE(s, 0.6f);
      EXPECT_LE(s, 0.7f);
      EXPECT_GE(plane->redRainList[seen].speed, 533.3f);
      EXPECT_LE(plane->redRainList[seen].speed, 1600.f);
      // At the top speed of 1600 a frame of 1/60 s moves a packet about 27 units, which the 40
      // covers; the other 70 allow for the packet's scaled size.
      EXPECT_NEAR(left.y, h, 0.7f * 100 + 40);  // spawned about the top edge, then fell one frame at most
    }
  }
  EXPECT_FALSE(plane->isStartCreateRedRain);
  EXPECT_NEAR(plane->createTimeCount, 3.0, 0.05);
  // The longest gap is 0.25 s plus one frame, so 3 s give at least 12 pairs; the shortest is 0.1
  // s, which allows 31 with the first one.
  EXPECT_GE(pairs, 3.0 / (0.25 + 1.0 / 60));
  EXPECT_LE(pairs, 3.0 / 0.1 + 1);
  Shot("Red2RedRainPlane_rain");
}

TEST_F(Red2RedRainTest, TappingAPacketOpensThisRainsRewardOnceAndClearsTheRain) {
  int moneyEvents = 0;
  // The callback writes to a local, so the subscription is released before the test ends.
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  plane->mainButton->Press();
  Seconds(0.5);
  ASSERT_TRUE(Deliver("GCRedRain", *std::make_unique<rp::GCRedRain>(Reply(0.35))));
  EXPECT_EQ(moneyEvents, 1);  // the rain reply raises the balance at once
  EXPECT_DOUBLE_EQ(account->currentMoney, 2.35);
  EXPECT_EQ(account->rainWaitTime, 300);
  EXPECT_EQ(rewards, 0);      // still raining
  ASSERT_FALSE(plane->redRainList.empty());
  // The reply is already here, so the tap can pay at once instead of waiting for the packets to
  // land.
  plane->redRainList.front().obj->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(rewards, 1);
  EXPECT_DOUBLE_EQ(RewardShown(), 0.35);
  EXPECT_TRUE(plane->redRainList.empty());
  EXPECT_TRUE(plane->mainButton->interactable());
  Seconds(4);  // the watch of the last packet no longer opens a second reward
  EXPECT_EQ(rewards, 1);
  sub->Release();
}

TEST_F(Red2RedRainTest, ASlowReplyOpensWhenItArrivesAndNeverAsAnotherRainsReward) {
  plane->mainButton->Press();
  Deliver("GCRedRain", *std::make_unique<rp::GCRedRain>(Reply(0.2)));
  // Nobody taps in this rain: 6 s cover the 3 s of spawning and the fall of the last packets.
  Seconds(6);  // the watch ends the first rain
  EXPECT_EQ(rewards, 1);
  EXPECT_DOUBLE_EQ(RewardShown(), 0.2);
  CloseReward();

  plane->mainButton->Press();  // a second rain whose reply is slow
  Seconds(6);
  // The plane may still count as raining here, but only because it is waiting for the reply.
  EXPECT_FALSE(plane->raining() && !plane->waitingForReply());
  EXPECT_TRUE(plane->waitingForReply());
  EXPECT_EQ(rewards, 1);                           // the first rain's reward is not shown again
  EXPECT_FALSE(plane->mainButton->interactable());  // no third rain before this one is paid
  Deliver("GCRedRain", *std::make_unique<rp::GCRedRain>(Reply(0.5)));
  EXPECT_EQ(rewards, 2);
  EXPECT_DOUBLE_EQ(RewardShown(), 0.5);
  EXPECT_TRUE(plane->mainButton->interactable());
}

TEST_F(Red2RedRainTest, AFailedRequestEndsTheRainWithoutAReward) {
  plane->mainButton->Press();
  // The request fails after the rain has begun, so the packets go on falling but no reward is owed
  // and the button must come back.
  http->FailNext();
  EXPECT_TRUE(plane->raining());  // the packets still fall
  Seconds(6);
  EXPECT_FALSE(plane->raining());
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(plane->mainButton->interactable());
}

TEST_F(Red2RedRainTest, HiddenWithoutAPassOrAboveTheMoneyLimitOrWhenSwitchedOff) {
  // One condition is broken at a time, and an event follows each change because the plane looks at
  // its conditions when an event arrives. 200 is above the limit and 10 below it; the exact limit
  // is not tested.
  account->totalPassCount = 0;
  rp::GCNewLogin::totalPassCountChange().BroadCastEvent();
  EXPECT_FALSE(plane->allParent->activeSelf());
  account->totalPassCount = 2;
  rp::CGBase::SetPlayerTotalMoney(200);
  rp::GCNewLogin::currMoneyChange().BroadCastEvent();
  EXPECT_FALSE(plane->allParent->activeSelf());
  rp::CGBase::SetPlayerTotalMoney(10);
  rp::GCNewLogin::currMoneyChange().BroadCastEvent();
  EXPECT_TRUE(plane->allParent->activeSelf());
  listener->config.red2_isOpenRedRain = false;
  rp::GCNewLogin::currMoneyChange().BroadCastEvent();
  EXPECT_FALSE(plane->allParent->activeSelf());
}

TEST_F(Red2RedRainTest, DuringTheCountdownAPressOpensTheCountWindowWhichClosesWhenTheRainIsReady) {
  engine::TestClock clock;
  auto* hub = rp::GlobalRedPacketManager::Init();
  ASSERT_NE(hub, nullptr);
  hub->redRainCountData = std::make_unique<rp::CountData>();
  // The end is an absolute time in milliseconds, 90 s after the test clock's now.
  hub->redRainCountData->Init(hub, clock.LocalNowMs() + 90 * 1000, rp::CountType::RedRain, 0);
  ui.Frame();
  EXPECT_NE(plane->buttonTips->text(), "点击领取");
  plane->mainButton->Press();
  // During the countdown a press must not ask for a rain, yet the button stays usable so that the
  // window can be opened again.
  EXPECT_EQ(http->Sent("/new/redrain"), 0);
  EXPECT_TRUE(plane->mainButton->interactable());
  auto* count = manager->GetUI<rp::RedRainCountWindow>();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->ctrl->remainTime->text(), hub->redRainCountData->countStr);
  EXPECT_FALSE(count->ctrl->remainTime->text().empty());
  Shot("RedRainCountWindow");
  // Ends the countdown directly instead of running 90 s; the window closes and the button shows
  // its ready text again.
  hub->redRainCountData->OverTime();
  EXPECT_EQ(manager->GetUI<rp::RedRainCountWindow>(), nullptr);
  EXPECT_EQ(plane->buttonTips->text(), "点击领取");

  // Opened once the countdown is already over, it closes at once.
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open("RedRainCountWindow", std::any()));
  ui.Frame();
  EXPECT_EQ(manager->GetUI<rp::RedRainCountWindow>(), nullptr);
  // The hub owns the countdown data, so it is destroyed after the last check that reads it and
  // while the test clock still exists.
  engine::DestroyImmediate(hub->gameObject());
}

}  // namespace

namespace {

// Uses the base fixture, so the plane tested is the one inside the head-up window and not a prefab
// loaded alone. The switch is set before the window opens, and the rain area must match the panel
// root in both directions, not just the plane's own corner of the layout.
TEST_F(Red2GamesTest, TheHeadUpWindowsRainFallsOverTheWholeWindow) {
  listener->config.red2_isOpenRedRain = true;
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  auto* plane = window->panelRoot()->GetComponentInChildren<rp::Red2RedRainPlane>(true);
  ASSERT_NE(plane, nullptr);
  ASSERT_TRUE(plane->allParent->activeInHierarchy());
  plane->mainButton->Press();
  Seconds(0.5);
  ASSERT_FALSE(plane->redRainList.empty());  // the packet template copies inside the head-up layout
  EXPECT_FLOAT_EQ(plane->redRainParent->size().x, window->panelRoot()->transform()->size().x);
  EXPECT_FLOAT_EQ(plane->redRainParent->size().y, window->panelRoot()->transform()->size().y);
}

}  // namespace

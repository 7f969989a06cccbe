// Strategy C's head-up window: the wheel icons with their lock, expiry and
// one-time unlock animation, the draw-chance tip queue and its slides, and
// the level-pass button.
#include <gtest/gtest.h>

#include "redpacket/core/CountData.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/variants/Red3100IconPlane.h"
#include "redpacket/variants/Red388IconPlane.h"
#include "redpacket/variants/Red3AutoWindow.h"
#include "redpacket/variants/Red3AutoWindowCtrl.h"
#include "redpacket/variants/Red3ImageTipsItem.h"
#include "Red3Fixture.h"

using namespace red3_test;

namespace {

// The four pointers are borrowed from the open window's tree and stay null until OpenHeadUp finds
// them, so tests assert on them before the first use.
class Red3HeadUpTest : public Red3Test {
 protected:
  // Runs one frame after opening before it searches the tree. Returns null when the window did not
  // come up, and the pointers then keep whatever they held.
  rp::Red3AutoWindow* OpenHeadUp() {
    OpenWindow("Red3AutoWindow");
    ui.Frame();
    auto* w = manager->GetUI<rp::Red3AutoWindow>();
    if (w) {
      icon88 = w->panelRoot()->GetComponentInChildren<rp::Red388IconPlane>(true);
      icon100 = w->panelRoot()->GetComponentInChildren<rp::Red3100IconPlane>(true);
      // Type 0 goes to tip88 and every other type to tip100. The conditional picks the member
      // itself, so the assignment writes through to it.
      for (auto* item : w->panelRoot()->GetComponentsInChildren<rp::Red3ImageTipsItem>(true))
        (item->_red3ImageTipType == 0 ? tip88 : tip100) = item;
    }
    return w;
  }
  // Tests the whole parent chain, so an active button under a hidden parent counts as not shown.
  // An unset reference gives false.
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
  static const engine::Sprite* SpriteOf(const engine::Ref<engine::Button>& b) {
    return b->gameObject()->GetComponent<engine::Image>()->sprite();
  }
  rp::Red388IconPlane* icon88 = nullptr;
  rp::Red3100IconPlane* icon100 = nullptr;
  rp::Red3ImageTipsItem* tip88 = nullptr;
  rp::Red3ImageTipsItem* tip100 = nullptr;
};

TEST_F(Red3HeadUpTest, TheEightyEightIconLockedThenUnlockedPlaysTheUnlockAnimationOnceOnTheNextClose) {
  // Set before the window opens, because the icon's first look at the lock decides whether an
  // unlock animation can follow.
  account->playerLevel = 3;
  ASSERT_NE(OpenHeadUp(), nullptr);
  ASSERT_NE(icon88, nullptr);
  EXPECT_TRUE(Shown(icon88->mainBtn));
  EXPECT_EQ(SpriteOf(icon88->mainBtn), engine::Resources::LoadSprite("r3_wheel88_lock"));
  EXPECT_EQ(icon88->lockTips->text(), "5级解锁");
  // States seen in these tests: -1 never seen locked, 0 locked, 1 unlocked and waiting for a
  // window to close, 2 animation played.
  EXPECT_EQ(icon88->unlockAnimState, 0);
  Shot("Red3AutoWindow_locked");
  icon88->mainBtn->Press();
  // Comparing the whole list also proves that the press raised one tip and that nothing before it
  // raised any.
  EXPECT_EQ(tips, std::vector<std::string>{"5级解锁"});
  EXPECT_EQ(windows.Count("Red3Get88Window"), 0);

  account->playerLevel = 5;
  // The level is written straight into the account, so this broadcast is what tells the open icon
  // about it.
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  EXPECT_EQ(icon88->unlockAnimState, 1);
  EXPECT_EQ(SpriteOf(icon88->mainBtn), engine::Resources::LoadSprite("r3_wheel88"));
  EXPECT_FALSE(icon88->lockTips->gameObject()->activeSelf());
  // Unlocking only arms the animation; the mask must stay off until a covering window closes.
  EXPECT_FALSE(icon88->unlockMaskObj->activeSelf());

  // A window over the head-up window closes: the animation plays once.
  ASSERT_TRUE(OpenWindow("Red3ForceNativeWindow"));
  manager->CloseUI("Red3ForceNativeWindow");
  EXPECT_EQ(icon88->unlockAnimState, 2);
  EXPECT_TRUE(icon88->unlockMaskObj->activeSelf());
  // Half a second puts the shot in the middle of the animation. With the 3.5 seconds below, the
  // mask has to be gone after 4 seconds.
  Seconds(0.5);
  Shot("Red3AutoWindow_unlock");
  Seconds(3.5);
  EXPECT_FALSE(icon88->unlockMaskObj->activeSelf());
  // A second open and close of the same window must not replay it, since the state has already
  // moved past 1.
  ASSERT_TRUE(OpenWindow("Red3ForceNativeWindow"));
  manager->CloseUI("Red3ForceNativeWindow");
  EXPECT_FALSE(icon88->unlockMaskObj->activeSelf());

  icon88->mainBtn->Press();
  EXPECT_EQ(windows.Count("Red3Get88Window"), 1);
}

TEST_F(Red3HeadUpTest, AnIconNeverSeenLockedAndAnExpiredWheel) {
  // The level is left as the fixture set it, which has both wheels unlocked when the window first
  // shows them.
  ASSERT_NE(OpenHeadUp(), nullptr);
  EXPECT_EQ(icon88->unlockAnimState, -1);  // unlocked from the start: no animation
  ASSERT_TRUE(OpenWindow("Red3ForceNativeWindow"));
  manager->CloseUI("Red3ForceNativeWindow");
  EXPECT_FALSE(icon88->unlockMaskObj->activeSelf());
  EXPECT_TRUE(Shown(icon88->mainBtn));
  EXPECT_TRUE(Shown(icon100->mainBtn));
  Shot("Red3AutoWindow");

  // The 88 wheel's activity time ran out: hidden although unlocked.
  account->singleADrawRemainTime = 0;
  rp::CountData over;
  over.countType = rp::CountType::Get88Plane;
  // The payload is a local passed by address. The icon must have reacted by the time the broadcast
  // returns, as no frame is run before the checks.
  rp::GlobalRedPacketManager::countEvent().BroadCastEvent(&over);
  EXPECT_FALSE(Shown(icon88->mainBtn));
  // The other wheel keeps its icon: the 88 wheel's remaining time has no say over it.
  EXPECT_TRUE(Shown(icon100->mainBtn));

  // The 100 wheel locks below its passes and tells the lock text.
  account->totalPassCount = 2;
  // Two passes are one short of the three the lock text asks for, so an icon that was unlocked at
  // opening locks again.
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  EXPECT_EQ(icon100->lockTips->text(), "领取3个红包解锁");
  icon100->mainBtn->Press();
  EXPECT_EQ(tips.back(), "领取3个红包解锁");

  // Closed by the settings or not offered by the server: hidden.
  listener->config.red3_isOpen100Plane = false;
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  // Switched off by the config, the icon disappears altogether instead of showing its lock.
  EXPECT_FALSE(Shown(icon100->mainBtn));
  reg->subModuleList = std::vector<std::string>{"red100"};
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  // The 88 icon has been hidden since its time ran out, so its own visibility would not tell what
  // the module list does; the static isOpen is asked as well.
  EXPECT_FALSE(rp::Red388IconPlane::isOpen());
  EXPECT_FALSE(Shown(icon88->mainBtn));
}

TEST_F(Red3HeadUpTest, ChanceTipsWaitUnderACoveringWindowAndSlideOncePerKind) {
  ASSERT_NE(OpenHeadUp(), nullptr);
  ASSERT_NE(tip88, nullptr);
  ASSERT_NE(tip100, nullptr);
  ASSERT_TRUE(OpenWindow("Red3ForceNativeWindow"));
  auto& tipsQueue = rp::Red3ImageTipManager::Instance();
  tipsQueue.ShowTips(rp::Red3ImageTipType::Get88Chance);
  tipsQueue.ShowTips(rp::Red3ImageTipType::Get88Chance);
  EXPECT_FALSE(tip88->tipsObj->gameObject()->activeSelf());
  // Pending tips are counted per kind: two calls leave one entry holding 2, not two entries.
  EXPECT_EQ(tipsQueue.imageTipsDic[rp::Red3ImageTipType::Get88Chance], 2);

  // Closing the covering window flushes the queue. The entry is removed and its count of 2 becomes
  // the number in a single slide.
  manager->CloseUI("Red3ForceNativeWindow");
  EXPECT_TRUE(tipsQueue.imageTipsDic.empty());
  EXPECT_TRUE(log.Has("Red3ImageTipManager ExecuteDic1"));
  EXPECT_TRUE(tip88->tipsObj->gameObject()->activeSelf());
  EXPECT_EQ(tip88->desc->text(), "领取在线红包,抽奖次数+2");
  EXPECT_FALSE(tip100->tipsObj->gameObject()->activeSelf());
  Seconds(0.6);
  Shot("Red3AutoWindow_tip");
  // A count that arrives during the slide is added to the one shown.
  tipsQueue.ShowTips(rp::Red3ImageTipType::Get88Chance);
  // The slide already shows 2, so one more makes 3 in the same text, with no second slide queued.
  EXPECT_EQ(tip88->desc->text(), "领取在线红包,抽奖次数+3");
  // The slide is over 2.7 seconds after it began (0.6 + 2.1). tipCount must return to 0, or the
  // next slide would start from 3.
  Seconds(2.1);
  EXPECT_FALSE(tip88->tipsObj->gameObject()->activeSelf());
  EXPECT_EQ(tip88->tipCount, 0);
  EXPECT_FALSE(tip88->isPlayAnim);

  // The ad-count reply's 100-chance tip arrives through the hub's hook.
  rp::RedPacketHubHooks::Instance().run("ImageTipGet100Chance", std::any());
  EXPECT_EQ(tip100->desc->text(), "观看广告成功,抽奖次数+1");

  // A locked wheel shows nothing and its queued count is dropped at the flush.
  account->playerLevel = 1;
  // The head-up window is on top, so this call flushes at once. Level 1 is below the unlock level
  // of 5, and the dropped count is not kept for a later unlock.
  tipsQueue.ShowTips(rp::Red3ImageTipType::Get88Chance);
  EXPECT_TRUE(tipsQueue.imageTipsDic.empty());
  Seconds(2.1);
  EXPECT_FALSE(tip88->tipsObj->gameObject()->activeSelf());
}

TEST_F(Red3HeadUpTest, OnlyStrategiesWithAHeadUpWindowFlushTheQueue) {
  auto& tipsQueue = rp::Red3ImageTipManager::Instance();
  for (const char* letter : {"A", "E", "F"}) {
    SCOPED_TRACE(letter);
    rp::CGBase::UserStrategy(letter);
    tipsQueue.ShowTips(rp::Red3ImageTipType::Get100Chance);
    EXPECT_EQ(tipsQueue.imageTipsDic[rp::Red3ImageTipType::Get100Chance], 1);
    // Without this the next letter would find the earlier count and read 2 instead of 1.
    tipsQueue.imageTipsDic.clear();
  }
  // C without its head-up window open keeps the count too.
  rp::CGBase::UserStrategy("C");
  tipsQueue.ShowTips(rp::Red3ImageTipType::Get100Chance);
  EXPECT_EQ(tipsQueue.imageTipsDic.size(), 1u);
  ASSERT_NE(OpenHeadUp(), nullptr);
  // The flush is called directly here, with no covering window to close. It needs both strategy C
  // and the open head-up window.
  tipsQueue.CheckCloseWindowCheck();
  EXPECT_TRUE(tipsQueue.imageTipsDic.empty());
}

TEST_F(Red3HeadUpTest, TheLevelPassButtonRaisesBothStoredMaximaAndReportsThePass) {
  rp::CGBase::UserMaxPassNum(7);
  rp::CGBase::PlayerMaxLevel(4);
  auto* w = OpenHeadUp();
  ASSERT_NE(w, nullptr);
  w->ctrl->gamePassBtn->Press();
  // Called with a number these functions store it, called without they read it back. One press
  // takes 7 to 8 and 4 to 5.
  EXPECT_EQ(rp::CGBase::UserMaxPassNum(), 8);
  EXPECT_EQ(rp::CGBase::PlayerMaxLevel(), 5);
  EXPECT_EQ(http->posts.size(), 1u);
  hub->HideAutoWindow();
  EXPECT_EQ(manager->GetUI<rp::Red3AutoWindow>(), nullptr);
}

}  // namespace

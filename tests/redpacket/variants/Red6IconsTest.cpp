// The strategy-F entry icons on the head-up window: their open rules, the
// bubbles, the piggy bank, the multiplier countdown and the kept level packet.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/variants/Red6AutoWindow.h"
#include "redpacket/variants/Red6BubblePlane.h"
#include "redpacket/variants/Red6BubbleRed.h"
#include "redpacket/variants/Red6DakaIcon.h"
#include "redpacket/variants/Red6Fixture.h"
#include "redpacket/variants/Red6GamePassRedIcon.h"
#include "redpacket/variants/Red6HubWiring.h"
#include "redpacket/variants/Red6MultiRedIcon.h"
#include "redpacket/variants/Red6PiggyBankIcon.h"
#include "redpacket/variants/Red6PiggyBankWindow.h"
#include "redpacket/variants/Red6PiggyBankWindowCtrl.h"
#include "redpacket/variants/Red6SignIcon.h"
#include "redpacket/variants/Red6WheelIcon.h"
#include "redpacket/variants/Red6RequestRedPacketWindowCtrl.h"
#include "redpacket/common/RedPacketWindowParam.h"

using namespace red6_test;
using Kind = rp::Red6DividentType;

namespace {

// Adds the data the icons' open rules read: the module list from registration and the table rows.
// A test can change either and log in again to have the rules applied anew.
class Red6IconsTest : public Red6Test {
 protected:
  void SetUp() override {
    Red6Test::SetUp();
    auto reg = std::make_shared<rp::GCRegister>();
    // The sign and clock-in entries each need their module in this list.
    reg->subModuleList = std::vector<std::string>{"dakaModule", "qiandaoModule"};
    rp::GCRegister::Instance() = reg;
    auto tables = std::make_shared<rp::GCInitModel>();
    // One row is enough for the clock-in entry, which stays closed when the table has none.
    tables->clockInPage = std::vector<rp::FClockInPageTemplate>{{1, 3, 1000}};
    rp::GCInitModel::gcInitModel(tables);
  }
  // The head-up window after login.
  rp::Red6AutoWindow* HeadUp() {
    // The window is opened before the login, so that its icons already exist when the login event
    // is raised.
    rp::RedPacketWindows::Current().Open("Red6AutoWindow", std::any());
    LogIn();
    return manager->GetUI<rp::Red6AutoWindow>();
  }
  template <class T>
  T* Icon() {
    // Gives null without a head-up window. Inactive icons are found too, since many checks are
    // about hidden ones.
    auto* hud = manager->GetUI<rp::Red6AutoWindow>();
    return hud ? hud->panelRoot()->GetComponentInChildren<T>(true) : nullptr;
  }
  bool Shown(rp::RedPacketModel* icon) {
    // An entry can be closed by hiding its whole object or just its button, so both are checked. A
    // null icon counts as not shown.
    return icon && icon->gameObject()->activeInHierarchy() && icon->mainBtn && icon->mainBtn->gameObject()->activeSelf();
  }
};

}  // namespace

TEST_F(Red6IconsTest, IconsStayHiddenUntilLoginThenFollowTheirRules) {
  rp::RedPacketWindows::Current().Open("Red6AutoWindow", std::any());
  EXPECT_FALSE(Shown(Icon<rp::Red6SignIcon>()));
  // Set before LogIn, because the icon reads the switch while handling the login.
  listener->config.red6_isOpenWheel = false;
  LogIn();
  EXPECT_TRUE(Shown(Icon<rp::Red6SignIcon>()));
  EXPECT_TRUE(Shown(Icon<rp::Red6DakaIcon>()));
  EXPECT_TRUE(Shown(Icon<rp::Red6PiggyBankIcon>()));
  EXPECT_FALSE(Shown(Icon<rp::Red6WheelIcon>()));
  // The wheel entry has a second object outside its button that must be hidden and shown with it.
  EXPECT_FALSE(Icon<rp::Red6WheelIcon>()->otherObj->activeSelf());
  EXPECT_FALSE(Shown(Icon<rp::Red6GamePassRedIcon>()));  // only while a refused level packet is kept

  // Without the module or the clock-in rows the entries close at the next login event.
  rp::GCRegister::Instance()->subModuleList = std::vector<std::string>{"qiandaoModule"};
  // Flipped in the same step to show that a new login can open an entry as well as close one.
  listener->config.red6_isOpenWheel = true;
  LogIn();
  // The clock-in entry hides its whole object, not just the button.
  EXPECT_FALSE(Icon<rp::Red6DakaIcon>()->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(Icon<rp::Red6SignIcon>()));
  EXPECT_TRUE(Shown(Icon<rp::Red6WheelIcon>()));
  EXPECT_TRUE(Icon<rp::Red6WheelIcon>()->otherObj->activeSelf());
  Shot("Red6AutoWindow");

  Icon<rp::Red6WheelIcon>()->mainBtn->Press();
  EXPECT_EQ(windows.Count("Red6WheelWindow"), 1);
  Icon<rp::Red6SignIcon>()->mainBtn->Press();
  EXPECT_EQ(windows.Count("Red6SignWindow"), 1);
}

// Follows the stored state of the three bubbles through taking and refilling, with both the
// preferences and the visible objects checked.
TEST_F(Red6IconsTest, BubblesKeepTheirStateAndLevelPassesRefillTheFirstTaken) {
  HeadUp();
  auto* plane = rp::Red6BubblePlane::instance.get();
  ASSERT_NE(plane, nullptr);
  const auto& bubbles = plane->Bubbles();
  ASSERT_EQ(bubbles.size(), 3u);
  for (const auto& b : bubbles) EXPECT_TRUE(b->gameObject()->activeSelf());  // first run: all shown

  // Taking the second opens a bubble gate and stores it as taken.
  bubbles[1]->mainBtn->Press();
  // The stored key counts from 1 while the list counts from 0, so bubbles[1] is State2. The
  // default of 1 means shown, so reading 0 proves that the taking was written.
  EXPECT_EQ(rp::RedPacketPrefs::GetInt("Red6BubblePlaneBubbleState2", 1), 0);
  EXPECT_FALSE(bubbles[1]->gameObject()->activeSelf());
  const auto* gate = windows.Last<rp::Red6RequestRedPacketParameter>("Red6RequestRedPacketWindow");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->type, Kind::Bubble);

  // A bubble tapped while a gate of another kind is up keeps that gate's kind.
  manager->CloseUI("Red6RequestRedPacketWindow");
  rp::RedPacketWindows::Current().Open("Red6RequestRedPacketWindow", rp::Red6RequestRedPacketParameter{Kind::Level, 0, nullptr});
  // The bubble is used up even though its own gate does not open.
  bubbles[0]->mainBtn->Press();
  EXPECT_FALSE(bubbles[0]->gameObject()->activeSelf());
  auto* shown = manager->GetUI("Red6RequestRedPacketWindow");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(rp::WindowParamAs<rp::Red6RequestRedPacketParameter>(*shown)->type, Kind::Level);

  // Level passes bring them back in index order, and nothing more once all are shown.
  rp::GlobalRedPacketManager::laterParts() = {};
  // Installed after the parts are emptied, so the bubble hook called below comes from this wiring
  // alone.
  rp::Red6HubWiring::Install();
  // Bubble 1 was taken before bubble 0, yet bubble 0 returns first: the refill looks for the
  // lowest hidden index, not the oldest taking.
  rp::GlobalRedPacketManager::laterParts().addRed6Bubble();
  EXPECT_TRUE(bubbles[0]->gameObject()->activeSelf());
  EXPECT_FALSE(bubbles[1]->gameObject()->activeSelf());
  rp::GlobalRedPacketManager::laterParts().addRed6Bubble();
  // Two bubbles were missing, so this third call finds none to refill and must change nothing.
  rp::GlobalRedPacketManager::laterParts().addRed6Bubble();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(rp::Red6BubblePlane::GetBubbleShowState(i));
}

// The plane is reached through a static instance, so a second one has to take that place and
// remove the first.
TEST_F(Red6IconsTest, ASecondBubblePlaneReplacesTheFirst) {
  HeadUp();
  engine::Ref<rp::Red6BubblePlane> first = rp::Red6BubblePlane::instance;
  // Hidden before the copy loads. The new plane can only refill bubble 2 if it works from the
  // stored state rather than from the old object.
  rp::Red6BubblePlane::SetBubbleShowState(2, false);
  engine::Ref<engine::GameObject> copy = Load("UI/Red6AutoWindow");
  ASSERT_TRUE(copy);
  // The old plane is gone only after a frame has run, at which point the held reference tests
  // false.
  ui.Frames(1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(rp::Red6BubblePlane::instance);
  EXPECT_NE(rp::Red6BubblePlane::instance.get(), first.get());
  rp::Red6BubblePlane::instance->AddBubble();
  EXPECT_TRUE(rp::Red6BubblePlane::GetBubbleShowState(2));
  // The copy was loaded outside the window manager, so the test has to destroy it.
  engine::Destroy(copy.get());
}

TEST_F(Red6IconsTest, PiggyBankClaimsOncePerDayWithoutAVideo) {
  account->extraTicket = 360;
  // Tickets are saved up but not yet claimable, so the window shows the amount with a greyed
  // button.
  account->canGetExtraTicket = false;
  HeadUp();
  Icon<rp::Red6PiggyBankIcon>()->mainBtn->Press();
  auto* pig = manager->GetUI<rp::Red6PiggyBankWindow>();
  ASSERT_NE(pig, nullptr);
  EXPECT_EQ(pig->ctrl->moneyNum->text(), "360");
  EXPECT_EQ(pig->ctrl->getTips->text(), "明日可领");
  // 219 of 255 is about 0.859, the red part of the greyed colour.
  EXPECT_NEAR(pig->ctrl->getBtn->GetComponent<engine::Image>()->color().r, 219 / 255.f, 1e-3);
  pig->ctrl->getBtn->Press();
  // The press answers with a tip and must not send a request.
  EXPECT_EQ(tips, std::vector<std::string>{"请明日来领取!"});
  EXPECT_EQ(http->Sent("/f/ad/divident"), 0);
  manager->CloseUI("Red6PiggyBankWindow");

  account->canGetExtraTicket = true;
  Icon<rp::Red6PiggyBankIcon>()->mainBtn->Press();
  pig = manager->GetUI<rp::Red6PiggyBankWindow>();
  EXPECT_EQ(pig->ctrl->getTips->text(), "立即领取");
  Seconds(0.6);
  // The first opening was closed with no time passing, before its banner was due, so only this one
  // counts.
  EXPECT_EQ(banners, 1);
  Shot("Red6PiggyBankWindow");
  pig->ctrl->getBtn->Press();
  // The claim goes out on the press itself, at price 0, with no video in between.
  EXPECT_EQ(http->Sent("/f/ad/divident"), 1);
  ASSERT_TRUE(rp::CGRed6RequestRed::Last);
  EXPECT_EQ(rp::CGRed6RequestRed::Last->dividentType, int(Kind::PiggyBank));
  EXPECT_DOUBLE_EQ(rp::CGRed6RequestRed::Last->price, 0);
  EXPECT_EQ(Window("Red6PiggyBankWindow"), nullptr);
  EXPECT_TRUE(listener->rewardPositions.empty());

  // Reopened before the reply: no second claim. A failed claim gives it back.
  Icon<rp::Red6PiggyBankIcon>()->mainBtn->Press();
  manager->GetUI<rp::Red6PiggyBankWindow>()->ctrl->getBtn->Press();
  // The claim was used up when the request was sent, not when it is answered, so a second press
  // sends nothing while the first is pending.
  EXPECT_EQ(http->Sent("/f/ad/divident"), 1);
  manager->CloseUI("Red6PiggyBankWindow");
  http->FailNext();
  // The failure makes the claim available again, so a lost request does not cost the player the
  // day's tickets.
  EXPECT_TRUE(account->canGetExtraTicket);
}

// The tip is hidden at first, visible at 1.8 s and hidden again at 5.3 s.
TEST_F(Red6IconsTest, PiggyBankShakesThenShowsItsTicketsOnACycle) {
  account->extraTicket = 42;
  HeadUp();
  auto* pig = Icon<rp::Red6PiggyBankIcon>();
  ASSERT_NE(pig, nullptr);
  // The newest entry of the static list has to be this icon, and its transform is the registered
  // move target.
  EXPECT_EQ(rp::Red6PiggyBankIcon::InstanceList().back().get(), pig);
  EXPECT_EQ(rp::RedPacketRedMoveManager::LastTarget(rp::RedPacketMoveTarget::PiggyBank), pig->transform());
  EXPECT_FALSE(pig->tipsObj->activeSelf());
  Seconds(1.8);
  EXPECT_TRUE(pig->tipsObj->activeSelf());
  EXPECT_EQ(pig->tipsText->text(), "42");
  Seconds(3.5);
  EXPECT_FALSE(pig->tipsObj->activeSelf());
  // A relogin restarts the one cycle rather than adding a second.
  LogIn();
  LogIn();
  // Counted from the last login, the tip is still hidden at 1.6 s and visible at 1.85 s. An old
  // cycle left running could show it at another moment.
  Seconds(1.6);
  EXPECT_FALSE(pig->tipsObj->activeSelf());
  Seconds(0.25);
  EXPECT_TRUE(pig->tipsObj->activeSelf());
  // A change of the saved tickets reaches the visible tip at once, without waiting for the next
  // cycle.
  account->SetExtraTicket(50, true);
  EXPECT_EQ(pig->tipsText->text(), "50");
}

TEST(Red6MultiTime, MinutesAndSeconds) {
  // 125 is 2 x 60 + 5. In the last case 3725 is one hour, two minutes and five seconds, and the
  // hour is dropped.
  EXPECT_EQ(rp::Red6MultiRedIcon::TimeText(125), "02:05");
  EXPECT_EQ(rp::Red6MultiRedIcon::TimeText(309), "05:09");
  EXPECT_EQ(rp::Red6MultiRedIcon::TimeText(3725), "02:05");  // hours are not shown
}

TEST_F(Red6IconsTest, MultiplierCountsDownOneSecondPerSecondAndRestartsOnTheEvent) {
  // Set before the head-up window logs in, because the countdown takes its start value then.
  account->multipleIconSurplusTime = 3;
  HeadUp();
  auto* multi = Icon<rp::Red6MultiRedIcon>();
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->timeText->text(), "00:03");
  Seconds(1.0);
  EXPECT_EQ(multi->timeText->text(), "00:02");
  account->multipleIconSurplusTime = 125;
  rp::RedPacketFEvent::Red6RedHelpShowIcon().BroadCastEvent();
  EXPECT_EQ(multi->timeText->text(), "02:05");
  // The restart must replace the running countdown. With two of them alive, one second could take
  // off more than one and the text would miss 02:04.
  Seconds(1.0);
  EXPECT_EQ(multi->timeText->text(), "02:04");
  account->multipleIconSurplusTime = 2;
  rp::RedPacketFEvent::Red6RedHelpShowIcon().BroadCastEvent();
  Seconds(1.0);
  EXPECT_EQ(multi->timeText->text(), "00:01");
  EXPECT_TRUE(multi->mainBtn->gameObject()->activeSelf());
  // From 2 the text goes to 00:01, and on reaching zero the button is hidden instead of showing
  // 00:00.
  Seconds(1.0);
  EXPECT_FALSE(multi->mainBtn->gameObject()->activeSelf());
  // No expectation follows: pressing the hidden button only has to return.
  multi->mainBtn->Press();
}

TEST_F(Red6IconsTest, TheKeptLevelPacketFliesInOnEachRefusalAndReopensAsAKeptPacket) {
  HeadUp();
  auto* kept = Icon<rp::Red6GamePassRedIcon>();
  ASSERT_NE(kept, nullptr);
  // The first round refuses a fresh level packet, the second one that was already kept. Both have
  // to bring the icon back.
  for (int refusal = 0; refusal < 2; ++refusal) {
    SCOPED_TRACE(refusal);
    rp::RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                         rp::Red6RequestRedPacketParameter{refusal == 0 ? Kind::Level : Kind::LevelLong, 0, nullptr});
    manager->GetUI("Red6RequestRedPacketWindow")->Ctrl<rp::Red6RequestRedPacketWindowCtrl>()->closeBtn->Press();
    // Enough for the gate's close animation to end and the flight to begin, but not for it to
    // arrive. The background appears only on arrival.
    Seconds(0.3);
    EXPECT_TRUE(kept->mainBtn->gameObject()->activeSelf());
    EXPECT_GT(std::abs(kept->mainBtn->transform()->position().x - kept->startPos.x), 1.0f);  // still on its way
    EXPECT_FALSE(kept->bgObj->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(kept->bgObj->activeSelf());
    // The icon has to land on its own starting place, or each further refusal would shift it.
    EXPECT_NEAR(kept->mainBtn->transform()->position().x, kept->startPos.x, 0.5f);
    EXPECT_NEAR(kept->mainBtn->transform()->position().y, kept->startPos.y, 0.5f);
    kept->mainBtn->Press();
    EXPECT_FALSE(kept->mainBtn->gameObject()->activeSelf());
    const auto* gate = windows.Last<rp::Red6RequestRedPacketParameter>("Red6RequestRedPacketWindow");
    ASSERT_NE(gate, nullptr);
    // Reopening uses the kept kind even in the first round, where the refused packet was a plain
    // level one.
    EXPECT_EQ(gate->type, Kind::LevelLong);
  }
  // The ticket reply of a kept packet puts it away.
  rp::RedPacketFEvent::GamePassRedPacketLongStateChange().BroadCastEvent(true);
  // True comes first so that there is a shown icon to hide; false alone would pass even if the
  // handler did nothing.
  rp::RedPacketFEvent::GamePassRedPacketLongStateChange().BroadCastEvent(false);
  EXPECT_FALSE(kept->mainBtn->gameObject()->activeSelf());
}

TEST_F(Red6IconsTest, TheMainScreenEntryOpensThePanelAndTheHeadUpWindow) {
  int panels = 0;
  rp::GlobalRedPacketManager::laterParts() = {};
  // Set before Install, because the wiring has to keep the hook it finds and call it along with
  // its own step. The count of 1 and the open head-up window show that both ran.
  rp::GlobalRedPacketManager::laterParts().showRedEnvelopePanel = [&] { ++panels; };
  rp::Red6HubWiring::Install();
  rp::GlobalRedPacketManager::laterParts().showRedEnvelopePanel();
  EXPECT_EQ(panels, 1);
  EXPECT_NE(manager->GetUI<rp::Red6AutoWindow>(), nullptr);
  // The parts are static and the panel hook refers to the local counter, so they are emptied
  // before the test returns.
  rp::GlobalRedPacketManager::laterParts() = {};
}

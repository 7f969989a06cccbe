// The red-packet tip, the tips dialog, the flying coins and the red-packet sounds.
#include <gtest/gtest.h>
#include "WidgetFixture.h"
#include "platform/assets/Instantiate.h"
#include "platform/crypto/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2TipsWindow.h"
#include "redpacket/core/RedPacketTipsManager.h"

namespace {
namespace rp = quvi::cashRedPacket;
using redpacket_test::WidgetTest;

class Tips : public WidgetTest {
 protected:
  // The WidgetTest base has already built the scene and reset the shared state by the time this
  // runs, so each test starts with one fresh manager. Tests that use it assert it first, because
  // creation is not checked here.
  Tips() { manager = rp::RedPacketTipsManager::Create(); }
  rp::RedPacketTipsManager* manager = nullptr;
};

TEST_F(Tips, OneToastAtATimeFadingOutAfterASecond) {
  ASSERT_TRUE(manager);
  manager->ShowTips("网络连接失败!");
  EXPECT_TRUE(manager->tipIsPlaying);
  EXPECT_TRUE(manager->tipsFather->gameObject()->activeSelf());
  Run(0.5);
  // The background and the text have separate alphas. Half a second in, the background stands at
  // 0.8 while the text is fully opaque.
  EXPECT_NEAR(manager->tipsFather->alpha(), 0.8f, 0.01);
  EXPECT_NEAR(manager->tips->alpha(), 1.f, 0.01);
  Screenshot("toast");
  manager->ShowTips("第二条");  // within 1.3 s: lost
  EXPECT_EQ(manager->tips->text(), "网络连接失败!");
  // Brings the total to 1.5 s, past the 1.3 s during which a new text is dropped, so the third
  // text is accepted on the same manager.
  Run(1.0);
  EXPECT_FALSE(manager->tipIsPlaying);
  EXPECT_FALSE(manager->tipsFather->gameObject()->activeSelf());
  manager->ShowTips("第三条");
  EXPECT_EQ(manager->tips->text(), "第三条");
}

TEST_F(Tips, LongTextsGetATwoLineBackground) {
  ASSERT_TRUE(manager);
  std::string twenty;
  // Each character takes several bytes in UTF-8, so the expected widths hold only if characters
  // are counted: 20 * 40 = 800 fits one line, 20 * 50 = 1000 does not.
  for (int i = 0; i < 20; ++i) twenty += "红";
  manager->tips->SetFontSize(40);
  EXPECT_EQ(manager->TipsHeightFor(twenty), 100);  // 800 <= 900
  manager->tips->SetFontSize(50);
  EXPECT_EQ(manager->TipsHeightFor(twenty), 200);  // 1000 > 900
}

TEST_F(Tips, WithoutAManagerTheTipIsOnlyLogged) {
  // Immediate destruction matters: instance() has to be empty on the next line, with no frame run
  // in between.
  engine::DestroyImmediate(manager->gameObject());
  EXPECT_FALSE(rp::RedPacketTipsManager::instance());
  rp::RedPacketTipsManager::ShowTipsOrLog("网络连接失败!");
  // A second manager is removed at creation; the first stays.
  auto* first = rp::RedPacketTipsManager::Create();
  engine::Ref<engine::GameObject> again = engine::Instantiate("Prefabs/RedPacketTipsManager", nullptr);
  EXPECT_EQ(rp::RedPacketTipsManager::instance(), first);
  // Only the surplus component goes; its game object is still there to be queried.
  EXPECT_FALSE(again->GetComponent<rp::RedPacketTipsManager>());
}

TEST_F(Tips, DialogConfirmRunsTheActionOnceAndCloseDoesNot) {
  int ran = 0;
  rp::Red2TipsWindow* dialog = rp::Red2TipsWindow::Open({"提现需要先绑定微信哦~", "去绑定", [&] { ++ran; }});
  ASSERT_TRUE(dialog);
  auto* ctrl = dialog->ctrl();
  EXPECT_EQ(ctrl->tipsText->text(), "提现需要先绑定微信哦~");
  EXPECT_EQ(ctrl->confirmText->text(), "去绑定");
  Run(0.5);
  Screenshot("tips_dialog");
  // Opening again keeps the open dialog and its text.
  EXPECT_EQ(rp::Red2TipsWindow::Open({"另一条", "", nullptr}), dialog);
  EXPECT_EQ(ctrl->tipsText->text(), "提现需要先绑定微信哦~");
  // Confirming runs the action and closes the dialog, so the explicit Close below is the second
  // one and must leave ran at 1.
  ctrl->confirmBtn->onClick.Invoke();
  dialog->Close();  // a second close in the same frame does nothing more
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(engine::Ref<rp::Red2TipsWindow>(dialog));
  EXPECT_FALSE(rp::Red2TipsWindow::IsOpen());

  // An empty label means "keep the layout's text", and the action is set so that running it on
  // close would show up as ran == 2.
  rp::Red2TipsWindow* second = rp::Red2TipsWindow::Open({"关闭不执行", "", [&] { ++ran; }});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->ctrl()->confirmText->text(), "确定");  // the layout's own text stays
  ui().Frame();
  second->ctrl()->closeBtn->onClick.Invoke();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(rp::Red2TipsWindow::IsOpen());
}

// Wires the coin manager to a tips manager and a current account, then records balance events and
// copy sounds. Flights need a target registered through MakeBar; tests that skip it exercise the
// path without one.
class Coins : public WidgetTest {
 protected:
  Coins() {
    tips = rp::RedPacketTipsManager::Create();
    move = rp::RedPacketRedMoveManager::Instance();
    move->SetDefaultStartPos(tips->redPointCenter.get());
    account = std::make_shared<rp::GCNewLogin>();
    rp::GCNewLogin::SetCurrent(account);
    moneyEvents = std::make_unique<int>(0);
    // The handler captures this fixture, so the destructor has to release it before the members it
    // counts into are gone.
    sub = rp::GCNewLogin::currMoneyChange().Subscribe([this] { ++*moneyEvents; });
    rp::RedPacketWidgetEnv::Instance().onPlaySound = [this](int s) { sounds.push_back(s); };
    // Returning the lower bound makes the number of copies repeatable, which the sound count below
    // depends on.
    rp::RedPacketRedMoveManager::RandomInt() = [](int min, int) { return min; };
  }
  ~Coins() override {
    sub->Release();
    // ResetWidgetState does not put this hook back by name, so the random generator is restored
    // here; otherwise later tests could inherit the pinned one.
    rp::RedPacketRedMoveManager::RandomInt() = [](int min, int max) {
      return engine::Random::Default().Range(min, max + 1);
    };
  }
  // Creates a bar under the canvas and registers its transform as the landing place for the given
  // kind. The registration is static and is cleared by ResetWidgetState, not by this class.
  engine::RectTransform* MakeBar(const char* name, rp::RedPacketMoveTarget kind, engine::Vector2 pos) {
    auto bar = engine::GameObject::Create(name, ui().canvasObject.get());
    bar->transform()->SetAnchoredPosition(pos);
    bar->transform()->SetSizeDelta({300, 80});
    auto* image = bar->AddComponent<engine::Image>();
    image->SetSprite("rp_bar_pill");
    image->SetType(engine::Image::Type::Sliced);
    rp::RedPacketRedMoveManager::RegisterTarget(kind, bar->transform());
    return bar->transform();
  }
  rp::RedPacketTipsManager* tips = nullptr;
  rp::RedPacketRedMoveManager* move = nullptr;
  std::shared_ptr<rp::GCNewLogin> account;
  std::unique_ptr<int> moneyEvents;
  std::unique_ptr<framework::IRelease> sub;
  std::vector<int> sounds;
};

TEST_F(Coins, WithoutABarTheEndActionAndBalanceComeAtOnce) {
  int ended = 0;
  // With no target registered there is nothing to fly to, so the end action and the balance event
  // must both arrive inside the call, without a frame being run.
  move->AddMoney([&] { ++ended; }, true);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(*moneyEvents, 1);
  EXPECT_EQ(move->flightsRunning(), 0);
  EXPECT_FALSE(tips->mask->activeSelf());
  int gold = 0;
  move->AddGold([&] { ++gold; });
  move->AddPiggyBank([&] { ++gold; });
  EXPECT_EQ(gold, 2);
}

TEST_F(Coins, CoinsFlyToTheBarThenTheBalanceCountsUp) {
  MakeBar("Red2CashTopPlane", rp::RedPacketMoveTarget::MoneyBar, {-250, 800});
  int ended = 0;
  move->AddMoney([&] { ++ended; }, true);
  EXPECT_TRUE(tips->mask->activeSelf());
  // At 0.6 s copies are under way and the end action is still pending; the further 1.6 s takes the
  // flight to 2.2 s, when everything has landed.
  Run(0.6);
  EXPECT_GT(move->copiesInAir(), 0);
  EXPECT_EQ(ended, 0);
  Screenshot("coin_flight");
  Run(1.6);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(*moneyEvents, 1);
  EXPECT_EQ(move->copiesInAir(), 0);
  // Copy sounds arrive through the onPlaySound hook, while the closing reward sound is recorded by
  // the sound manager, so the two are checked separately.
  EXPECT_EQ(sounds.size(), 5u);  // one per copy (the pinned count is 5)
  EXPECT_FALSE(tips->mask->activeSelf());
  const auto& played = rp::RedPacketSoundManager::Instance().played();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().name, "getDiamondReward");
}

TEST_F(Coins, OverlappingFlightsEachRunTheirOwnEndOnceAndLowerTheMask) {
  MakeBar("Red2CashTopPlane", rp::RedPacketMoveTarget::MoneyBar, {-250, 800});
  int first = 0, second = 0;
  move->AddMoney([&] { ++first; }, true);
  Run(0.3);
  move->AddMoney([&] { ++second; }, true);
  // The first flight is now 2.1 s old and the second 1.8 s. A mask that dropped with the first
  // landing would expose the screen during the second; it has to stay up until the last flight
  // ends at some point in the next 0.4 s.
  Run(1.8);  // the first flight ends; the second still flies
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(tips->mask->activeSelf()) << "the second flight still holds the mask";
  Run(0.4);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(tips->mask->activeSelf());
}

TEST_F(Coins, StrategyFCopiesFlyHalfASecond) {
  rp::CGBase::UserStrategy("F");
  MakeBar("Red6PiggyBankIcon", rp::RedPacketMoveTarget::PiggyBank, {300, 700});
  int ended = 0;
  move->AddPiggyBank([&] { ++ended; });
  // This is shorter than the 1.8 s after which a money flight in the test above is still running,
  // so the faster strategy has to be in effect. It is set after the manager exists.
  Run(1.1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(move->copiesInAir(), 0);
}

TEST_F(Coins, TheWheelTickIsPlayedAtMostOncePerHundredthOfASecond) {
  rp::RedPacketSoundManager& sound = rp::RedPacketSoundManager::Instance();
  sound.PlaySound("red3wheelitem", 1);
  clock_.AdvanceMs(5);
  sound.PlaySound("red3wheelitem", 1);
  // Calls fall at 0, 5 and 15 ms. The second is within 10 ms of the first and is dropped; the
  // third is 15 ms after the last one played, so two are recorded.
  clock_.AdvanceMs(10);
  sound.PlaySound("red3wheelitem", 1);
  EXPECT_EQ(sound.played().size(), 2u);
  // Muting does not skip the record: the sound is still listed, with its muted flag set.
  rp::RedPacketWidgetEnv::Instance().isGameSoundMute = [] { return true; };
  sound.PlaySound("redComing", 0.5f);
  EXPECT_TRUE(sound.played().back().muted);
  EXPECT_FALSE(sound.GetSound("noSuchRedPacketSound"));  // logged once, cached
  EXPECT_EQ(sound.audioClips.count("noSuchRedPacketSound"), 1u);
}

}  // namespace

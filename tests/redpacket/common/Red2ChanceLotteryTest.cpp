// The cell wheel: its cells from the mode's table, the highlight's three laps
// to the server's cell in 5 s, the result dialog of each mode, a false result,
// a failure and a draw whose window was closed meanwhile.
#include <gtest/gtest.h>

#include "redpacket/common/Red2ChanceLotteryItem.h"
#include "redpacket/common/Red2ChanceLotteryParams.h"
#include "redpacket/common/Red2ChanceLotteryWindow.h"
#include "redpacket/common/Red2ChanceLotteryWindowCtrl.h"
#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/common/Red2OtherRewardWindow.h"
#include "redpacket/common/Red2OtherRewardWindowCtrl.h"
#include "redpacket/common/Red2OtherRewardWindowParameterBase.h"
#include "redpacket/core/GCInitModel.h"

using namespace red2_test;

namespace {

using Wheel = rp::Red2ChanceLotteryWindow;

// Checks the cell wheel from its pure helpers up to whole draws. The static helpers are called
// directly, while the fixture tests open the window in one of two modes, press start and hand in
// the server's reply themselves. Game time is then stepped past the five-second run, because the
// result dialog belongs to the end of the run and not to the arrival of the reply. The account,
// the recorded requests and the recorded window openings are the shared state in which the
// outcomes are read.
TEST(Red2ChanceLotteryWindow, HighlightCellAndResultTexts) {
  EXPECT_EQ(Wheel::CellAt(29, 8), 5);
  EXPECT_EQ(Wheel::CellAt(2.9f, 8), 2);
  EXPECT_EQ(Wheel::CellAt(-1, 8), 7);
  EXPECT_EQ(Wheel::CellAt(3, 0), -1);  // no cells: nothing to highlight, never a division by zero

  rp::GCCashDraw chance;
  chance.bonusType = 2;
  // The third value is the amount told for a withdrawal chance: 0.5 becomes 0.50元. The second
  // argument of CashDrawResult supplies the number of packets still missing.
  chance.cashChanceData = rp::CashChance{0, 1800, 0.5};
  auto r = Wheel::CashDrawResult(chance, 7);
  EXPECT_EQ(r.text, "<size=60><b>获得0.50元的提现机会!</b></size>\n<color=#A3590B>距离下次提现机会,还差7个红包</color>");
  EXPECT_EQ(r.button, "去提现");
  rp::GCCashDraw cash;
  cash.bonusType = 1;
  // For bonusType 1 the amount comes from bonusNum instead, padded to two decimals. A remaining
  // count of 0 is still printed, so the second line of the text does not disappear.
  cash.bonusNum = 0.3;
  r = Wheel::CashDrawResult(cash, 0);
  EXPECT_EQ(r.text, "<size=60><b>获得现金奖励0.30元</b></size>\n<color=#A3590B>距离下次提现机会,还差0个红包</color>");
  EXPECT_EQ(r.button, "继续闯关");
  rp::GCRed4TurnTable turn;
  turn.bonusType = 1;
  turn.bonusNum = 1.5;
  r = Wheel::TurnTableResult(turn);
  EXPECT_EQ(r.text, "<size=60><b>获得现金奖励1.50元</b></size>");
  EXPECT_EQ(r.button, "确认");
  EXPECT_FALSE(r.tenSignCash);
  // bonusNum is still 1.5 here, yet the expected text says 0, so this prize type takes its amount
  // from somewhere other than bonusNum. It is also the type that sets tenSignCash.
  turn.bonusType = 2;
  r = Wheel::TurnTableResult(turn);
  EXPECT_EQ(r.text, "<size=60><b>获得0元的现金奖励!</b></size>");  // no ten-day tier in the tables
  EXPECT_TRUE(r.tenSignCash);
}

class Red2ChanceLotteryTest : public Red2GamesTest {
 protected:
  void SetUp() override {
    Red2GamesTest::SetUp();
    // The wheel takes its cells from the shared tables, so they have to be installed before a test
    // opens the window.
    auto tables = std::make_shared<rp::GCInitModel>();
    tables->cashDrawPage.emplace();
    // Bonus types alternate, starting with 1: row 0 is a cash cell of 0.10元, row 1 a withdrawal
    // cell of 0.20元. With seven rows for eight cells, index 7 must stay blank.
    for (int i = 0; i < 7; ++i)  // one row short of the ring
      tables->cashDrawPage->push_back({i + 1, i % 2 ? 2 : 1, 0.1 * (i + 1), Red2Money(0.1 * (i + 1))});
    tables->dTurntableTemplate.emplace();
    // The turntable mode gets a full ring of eight rows, the last one being 0.2 * 8 = 1.60元.
    for (int i = 0; i < 8; ++i) tables->dTurntableTemplate->push_back({1, 0.2 * (i + 1), Red2Money(0.2 * (i + 1))});
    rp::GCInitModel::gcInitModel(tables);
    // This value returns as the "还差4个红包" part of the cash-draw dialogs.
    account->needPassForExchangeCash = 4;
  }
  static std::string Red2Money(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f元", v);
    return t;
  }
  Wheel* Open(int type) {
    // The opening goes through the recording manager, so Count and Last see it too. Type 1 selects
    // the cash draw and type 2 the turntable. A failed opening yields null, which is why the
    // callers assert on the result first.
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open("Red2ChanceLotteryWindow", rp::Red2ChanceLotteryParams(type)));
    return manager->GetUI<Wheel>();
  }
  // Returns the index of the single lit cell, -1 when none is lit and -2 when several are, so a
  // highlight that leaves an old cell lit cannot pass for a valid position.
  int Highlighted(Wheel* w) {
    int on = -1, count = 0;
    for (size_t i = 0; i < w->items.size(); ++i)
      if (w->items[i]->isChose()) on = int(i), ++count;
    return count == 1 ? on : (count == 0 ? -1 : -2);
  }
  static rp::GCCashDraw Draw(int areaId, int bonusType, double bonus) {
    rp::GCCashDraw r;
    r.areaId = areaId;
    r.bonusType = bonusType;
    r.bonusNum = bonus;
    // The reply carries the new balance, not the gain: a bonus of 0.3 gives 1.8.
    r.currentMoney = 1.5 + bonus;
    r.surplusCashDrawTime = 1800;
    r.totalCashDrawCount = 4;
    r.cashChanceData = rp::CashChance{0, 900, 0.5};
    r.result = true;
    return r;
  }
};

TEST_F(Red2ChanceLotteryTest, TheHighlightRunsThreeLapsToTheServersCellAndTheDialogTellsTheCashPrize) {
  Wheel* w = Open(1);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->items.size(), 8u);
  EXPECT_EQ(Highlighted(w), -1);  // nothing lit until the first run
  EXPECT_EQ(w->items[0]->moneyNum->text(), "0.10元");
  EXPECT_EQ(w->items[0]->titleText->text(), "<color=#FF0000>红包</color>");
  EXPECT_EQ(w->items[1]->titleText->text(), "提现");
  EXPECT_EQ(w->items[7]->moneyNum->text(), "");  // no row for the last cell
  EXPECT_TRUE(w->ctrl->tipsText->gameObject()->parent()->activeSelf());
  EXPECT_EQ(w->lights.size(), 24u);
  Shot("Red2ChanceLotteryWindow");

  // The run starts from the cell of the previous result, so setting 2 here makes startId
  // predictable.
  w->lastResult = 2;
  w->ctrl->startBtn->Press();
  EXPECT_EQ(http->Sent("/new/cashdraw"), 1);
  w->ctrl->startBtn->Press();  // in flight: ignored
  EXPECT_EQ(http->Sent("/new/cashdraw"), 1);
  int passEvents = 0;
  // The event is static and the handler captures a local by reference, so the subscription has to
  // be released before the test ends.
  auto sub = rp::GlobalRedPacketManager::GamePassCountChangeEvent().Subscribe([&] { ++passEvents; });
  // Deliver takes a non-const reference, which a returned temporary cannot bind to. Dereferencing
  // the unique_ptr gives an lvalue that lives until the end of the statement.
  ASSERT_TRUE(Deliver("GCCashDraw", *std::make_unique<rp::GCCashDraw>(Draw(5, 1, 0.3))));
  sub->Release();
  EXPECT_EQ(passEvents, 1);
  EXPECT_EQ(account->totalCashDrawCount, 4);
  EXPECT_EQ(w->startId, 2);
  // Three laps of eight cells plus the server's cell: 3 * 8 + 5 = 29, and 29 % 8 lands on cell 5
  // again.
  EXPECT_EQ(w->endId, 29);
  w->ctrl->backBtn->Press();  // refused while running
  EXPECT_NE(manager->GetUI<Wheel>(), nullptr);
  Seconds(2.5);
  // From 2 to 29 there are 27 cells, so the middle is 2 + 13.5 = 15.5. The tolerance stays below
  // one cell.
  EXPECT_NEAR(w->currId, 15.5, 0.8);  // half way at half time
  EXPECT_EQ(Highlighted(w), Wheel::CellAt(w->currId, 8));
  Shot("Red2ChanceLotteryWindow_run");
  int moneyEvents = 0;
  // Subscribed only in mid-run, so the single event counted below belongs to the rest of the run.
  // The pass count event, in contrast, was already seen when the reply arrived.
  auto money = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  // Together with the 2.5 s above this makes 5.1 s, just past the end of the run.
  Seconds(2.6);
  money->Release();
  EXPECT_EQ(manager->GetUI<Wheel>(), nullptr);  // closed with the dialog open
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
  EXPECT_EQ(account->surplusCashDrawTime, 1800);
  auto* dialog = manager->GetUI<rp::Red2OtherRewardWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ctrl->contentDesc->text(),
            "<size=60><b>获得现金奖励0.30元</b></size>\n<color=#A3590B>距离下次提现机会,还差4个红包</color>");
  EXPECT_EQ(dialog->ctrl->confirmDesc->text(), "继续闯关");
  Shot("Red2ChanceLotteryWindow_result");
}

TEST_F(Red2ChanceLotteryTest, AWithdrawalChanceIsStoredAndTold) {
  Wheel* w = Open(1);
  ASSERT_NE(w, nullptr);
  w->ctrl->startBtn->Press();
  Deliver("GCCashDraw", *std::make_unique<rp::GCCashDraw>(Draw(1, 2, 0.5)));
  Seconds(5.1);
  // The field is optional, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(account->cashChanceData.has_value());
  EXPECT_DOUBLE_EQ(account->cashChanceData->count, 0.5);
  // Last returns the parameter of the latest recorded opening, or null if the class was never
  // opened or the parameter has another type.
  const auto* p = windows.Last<rp::Red2OtherRewardWindowParameterBase>("Red2OtherRewardWindow");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->contentDesc, "<size=60><b>获得0.50元的提现机会!</b></size>\n<color=#A3590B>距离下次提现机会,还差4个红包</color>");
  EXPECT_EQ(p->confirmDesc, "去提现");
}

TEST_F(Red2ChanceLotteryTest, AFalseResultOrAFailureReturnsToIdleAndALateDrawIsStillTold) {
  Wheel* w = Open(1);
  ASSERT_NE(w, nullptr);
  w->ctrl->startBtn->Press();
  auto refused = Draw(3, 1, 0.3);
  refused.result = false;
  Deliver("GCCashDraw", refused);
  // Both flags must be cleared: the refused draw neither keeps the request pending nor starts a
  // run.
  EXPECT_FALSE(w->isRequest);
  EXPECT_FALSE(w->isStart);
  EXPECT_EQ(windows.Count("Red2OtherRewardWindow"), 0);
  w->ctrl->startBtn->Press();
  http->FailNext();
  EXPECT_FALSE(w->isRequest);  // the start button is not left dead
  w->ctrl->startBtn->Press();
  // Three presses gave three requests, so the wheel accepted a new start after the refusal and
  // after the failure.
  EXPECT_EQ(http->Sent("/new/cashdraw"), 3);
  w->ctrl->backBtn->Press();  // closing works while the draw is on its way
  EXPECT_EQ(manager->GetUI<Wheel>(), nullptr);
  // The window is gone, but the captured handler still stores the new balance, 1.5 + 0.2 = 1.7,
  // and opens the dialog at once, with no run to wait for.
  Deliver("GCCashDraw", *std::make_unique<rp::GCCashDraw>(Draw(3, 1, 0.2)));
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.7);
  EXPECT_EQ(windows.Count("Red2OtherRewardWindow"), 1);
}

TEST_F(Red2ChanceLotteryTest, TheTurntableModeHidesTheTipsAndTellsItsPrize) {
  rp::CGBase::UserStrategy("D");
  Wheel* w = Open(2);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->ctrl->tipsText->gameObject()->parent()->activeSelf());
  EXPECT_EQ(w->items[7]->moneyNum->text(), "1.60元");
  w->ctrl->startBtn->Press();
  // Sent compares only the end of each recorded url, so the server's base address does not matter.
  ASSERT_EQ(http->Sent("/d/turntable"), 1);
  rp::GCRed4TurnTable reply;
  reply.areaID = 6;
  reply.bonusType = 1;
  reply.bonusNum = 1.4;
  reply.currentMoney = 2.9;
  reply.result = true;
  reply.canUseTenSignTurntable = false;
  // Set to true first, so that the false expected below can only come from the reply.
  account->canUseTenSignTurntable = true;
  ASSERT_TRUE(Deliver("GCRed4TurnTable", reply));
  EXPECT_FALSE(account->canUseTenSignTurntable);
  // 6 + 24 = 30, and 30 % 8 is cell 6.
  EXPECT_EQ(w->endId, 6 + 24);
  Seconds(5.1);
  EXPECT_DOUBLE_EQ(account->currentMoney, 2.9);
  const auto* p = windows.Last<rp::Red2OtherRewardWindowParameterBase>("Red2OtherRewardWindow");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->contentDesc, "<size=60><b>获得现金奖励1.40元</b></size>");
  EXPECT_EQ(p->confirmDesc, "确认");
}

}  // namespace

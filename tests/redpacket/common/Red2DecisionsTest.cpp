// What the strategy-B head-up windows decide to show for a given account.
#include <gtest/gtest.h>

#include <string>

#include "redpacket/common/Red2CashProgressPlane.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/Red2WalletGoalItem.h"
#include "redpacket/common/Red2WalletWindow.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"

namespace rp = quvi::cashRedPacket;

// Checks the texts, cell states and bar fractions of the strategy-B head-up windows as plain
// functions, without building a scene. Each test passes in account values or bare numbers and
// compares what would be shown, including the edges where a division by zero or an out-of-range
// server value could reach the screen.
TEST(Red2TextFormat, FillsEveryPlaceholderAndLeavesUnknownOnes) {
  EXPECT_EQ(rp::Red2TextFormat::Fill("{0}/{1}首,每天猜够{2}首自动打卡", {"3", "5", "5"}), "3/5首,每天猜够5首自动打卡");
  EXPECT_EQ(rp::Red2TextFormat::Fill("{0}+{0}={1}", {"1", "2"}), "1+1=2");
  // An inserted value is not scanned again, so a "{1}" that arrives as text stays as it is. The
  // placeholder without a value also stays visible.
  EXPECT_EQ(rp::Red2TextFormat::Fill("还差{0}个,{1}", {"{1}"}), "还差{1}个,{1}");
  EXPECT_EQ(rp::Red2TextFormat::Money2(0.3), "0.30");
  // 0.125 is exact in binary, so this is a true tie and pins rounding up; rounding ties to even
  // would give 0.12.
  EXPECT_EQ(rp::Red2TextFormat::Money2(0.125), "0.13");
  // A tiny negative amount must not appear as "-0.00".
  EXPECT_EQ(rp::Red2TextFormat::Money2(-0.001), "0.00");
  EXPECT_EQ(rp::Red2TextFormat::Whole(12.7), "12");
  // Whole cuts towards zero; rounding down would give -13.
  EXPECT_EQ(rp::Red2TextFormat::Whole(-12.7), "-12");
}

// One wallet cell and its expected state. index counts from 0, so index 3 is the cell of day 4,
// while cumulateClock is the number of days already clocked in.
struct GoalCase {
  const char* name;
  bool hadClock;
  int cumulateClock;
  int index;
  bool arrived, finished, showProgress;
  const char* dayText;
};

TEST(Red2WalletGoalItem, CellStatesAroundToday) {
  const GoalCase cases[] = {
      // Three days clocked in, today not yet: days 1-3 done, day 4 is today's cell.
      {"done day", false, 3, 0, true, true, false, "<size=30>打卡1天</size>"},
      {"last done day", false, 3, 2, true, true, false, "<size=30>打卡3天</size>"},
      {"today", false, 3, 3, true, false, true, "4天"},
      {"future", false, 3, 4, false, false, false, "5天"},
      {"last of 30", false, 3, 29, false, false, false, "30天"},
      // Clocked in today: day 4 has not arrived and shows no fill.
      {"clocked today, done", true, 3, 2, true, true, false, "<size=30>打卡3天</size>"},
      {"clocked today, next", true, 3, 3, false, false, false, "4天"},
      {"first day ever", false, 0, 0, true, false, true, "1天"},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last two arguments are today's count and the daily goal, 2 of 5, so each case expects a
    // progress of 0.4. Whether a cell displays it is a separate decision, showProgress, which is
    // true just for today's open cell.
    const auto s = rp::Red2WalletGoalItem::Compute(c.index, c.hadClock, c.cumulateClock, 2, 5);
    EXPECT_EQ(s.arrived, c.arrived);
    EXPECT_EQ(s.finished, c.finished);
    EXPECT_EQ(s.showProgress, c.showProgress);
    EXPECT_EQ(s.dayText, c.dayText);
    EXPECT_EQ(s.dayTextRed, c.finished);
    EXPECT_FLOAT_EQ(s.progress, 0.4f);
    EXPECT_EQ(s.desc, "5个红包");
  }
}

TEST(Red2WalletGoalItem, NoDailyGoalReadsAsReachedNotNaN) {
  // A goal of 0 would be 0 / 0; the result is fixed at 1, a full bar.
  const auto s = rp::Red2WalletGoalItem::Compute(0, false, 0, 0, 0);
  EXPECT_FLOAT_EQ(s.progress, 1.0f);
}

TEST(Red2WalletWindow, TextsAndFirstShownRow) {
  rp::CGBase::UserStrategy("B");
  rp::GCNewLogin account;
  account.hadClock = false;
  account.cumulateClock = 3;
  // Condition type 1 counts passed levels, here 2. Both counters are set to different values so
  // that the switch to type 2 below shows in the text.
  account.cashConditionType = 1;
  account.todayPassCount = 2;
  account.todayAdCount = 7;
  account.perClockNeedPass = 5;
  account.currentMoney = 12.3;
  EXPECT_EQ(rp::Red2WalletWindow::ClockTipsText(account), "今日未打卡,您已连续打卡<color=#FF0000>3</color>天");
  EXPECT_EQ(rp::Red2WalletWindow::ClockProgressText(account), "2/5首,每天猜够5首自动打卡");
  EXPECT_EQ(rp::Red2WalletWindow::BalanceText(account), "<size=66>￥</size>12.30");
  account.hadClock = true;
  account.cashConditionType = 2;  // counted by ads watched
  EXPECT_EQ(rp::Red2WalletWindow::ClockTipsText(account), "今日已打卡,您已连续打卡<color=#FF0000>3</color>天");
  // The count is not capped at the goal: 7 of 5 is shown as it is.
  EXPECT_EQ(rp::Red2WalletWindow::ClockProgressText(account), "7/5首,每天猜够5首自动打卡");

  EXPECT_EQ(rp::Red2WalletWindow::FirstShownRow(3), 0);
  EXPECT_EQ(rp::Red2WalletWindow::FirstShownRow(6), 0);
  // Six finished days stay visible before today's cell: 10 - 6 = 4. Up to six days the list starts
  // at row 0.
  EXPECT_EQ(rp::Red2WalletWindow::FirstShownRow(10), 4);
}

TEST(Red2CashProgressPlane, BarFraction) {
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(0, 20), 1.0f);
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(20, 20), 0.0f);
  // The first argument is what is still missing, so the bar fills as it falls: 1 - 5 / 20 = 0.75.
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(5, 20), 0.75f);
  // Server values out of range stay inside the bar.
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(30, 20), 0.0f);
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(-3, 20), 1.0f);
  // No packets per chance: nothing left to reach.
  EXPECT_FLOAT_EQ(rp::Red2CashProgressPlane::Fraction(0, 0), 1.0f);
}

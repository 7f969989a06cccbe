/*
 * Works out and draws one day of the clock-in goal list. BlindUI takes the numbers from the
 * account, Compute turns them into a State without touching the UI, and Apply copies that State to
 * the controls that are set.
 */
#include "redpacket/common/Red2WalletGoalItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Color.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2WalletGoalItem);

Red2WalletGoalItem::State Red2WalletGoalItem::Compute(int index, bool hadClock, int cumulateClock,
                                                      int todayClockCount, int perClockNeedPass) {
  State s;
  const int day = index + 1;
  // With 3 days clocked, indexes 0 to 2 are finished. Before today's clock-in index 3 has arrived
  // as well and shows the progress bar; after it, index 3 has not arrived and shows none.
  s.arrived = index < (hadClock ? cumulateClock : cumulateClock + 1);
  s.finished = index < cumulateClock;
  // No per-day goal configured reads as reached rather than a division by zero.
  s.progress = RedPacketProgress::Fill(todayClockCount, perClockNeedPass);
  s.showProgress = s.arrived && !s.finished;
  if (s.finished) {
    s.dayText = "<size=30>打卡" + std::to_string(day) + "天</size>";
    s.dayTextRed = true;
  } else {
    s.dayText = std::to_string(day) + "天";
  }
  s.desc = Red2TextFormat::Fill(RedPacketGlobalConfig::ClockGoalTips, {std::to_string(perClockNeedPass)});
  return s;
}

void Red2WalletGoalItem::BlindUI(int index, const GCNewLogin& account) {
  listData = index;
  Apply(Compute(index, account.hadClock, account.cumulateClock, account.GetTodayClockCount(),
                account.perClockNeedPass));
}

void Red2WalletGoalItem::Apply(const State& s) {
  if (dayText) {
    dayText->SetText(s.dayText);
    // Packet red for days clocked in, the dark text colour otherwise.
    dayText->SetColor(s.dayTextRed ? engine::Color::FromHex(0xE8423A) : engine::Color::FromHex(0x5A3A22));
  }
  if (redPoint) redPoint->SetActive(s.finished);
  if (haveFinishImg) haveFinishImg->SetActive(s.arrived);
  if (noFinishImg) noFinishImg->SetActive(!s.arrived);
  if (progressValue) {
    // A row bound again may have changed state, so the bar is switched both ways instead of being
    // shown just when needed.
    progressValue->gameObject()->SetActive(s.showProgress);
    progressValue->SetFillAmount(s.progress);
  }
  if (desc) desc->SetText(s.desc);
}

}  // namespace quvi::cashRedPacket

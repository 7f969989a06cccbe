/*
 * Keeps the account a player logs in with and turns changes to it into events, hub hooks and
 * badges. The setters store the value first and only then mirror it to CGBase, broadcast or run a
 * hook, so a listener that reads the account back sees the new number. List-valued fields stay
 * JSON text and are parsed by the queries on demand. The installed account sits in one
 * process-wide slot. RefreshData recomputes the badges of strategies D and F from the stored
 * fields, and the hub calls it after login and again once the tables arrive.
 */
#include "redpacket/core/GCNewLogin.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {
namespace {

// The slot is built on first use and returned by reference, so Current and SetCurrent work on the
// same pointer. It holds null until an account is installed.
std::shared_ptr<GCNewLogin>& CurrentStore() {
  static std::shared_ptr<GCNewLogin> account;
  return account;
}

RedPacketHubHooks& Hooks() { return RedPacketHubHooks::Instance(); }

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Fixed(double value, int decimals) {
  char text[64];
  // snprintf is bounded by the buffer, so a huge value is cut short rather than written past the
  // end.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

REDPACKET_REPLY(GCNewLogin);

framework::FEvent<>& GCNewLogin::currMoneyChange() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GCNewLogin::currGoldChange() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GCNewLogin::WelfareExpChange() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GCNewLogin::totalPassCountChange() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<int>& GCNewLogin::WelfareExpMoveChange() {
  static framework::FEvent<int> e;
  return e;
}
framework::FEvent<Red2BubbleType>& GCNewLogin::hadBubbleRedEvent() {
  static framework::FEvent<Red2BubbleType> e;
  return e;
}

std::shared_ptr<GCNewLogin> GCNewLogin::Current() { return CurrentStore(); }
void GCNewLogin::SetCurrent(std::shared_ptr<GCNewLogin> account) { CurrentStore() = std::move(account); }

std::shared_ptr<GCNewLogin> GCNewLogin::FromText(const std::string& text) {
  auto account = std::make_shared<GCNewLogin>();
  // The parse fills the account in place, so on failure it may be half filled; returning null
  // drops it and no caller sees a partial account.
  engine::JsonResult result = engine::FromJsonText(text, *account);
  if (!result) {
    engine::Debug::LogError("[RedPacket] account text does not parse: " + result.error);
    return nullptr;
  }
  return account;
}

std::vector<int> GCNewLogin::ParseIntList(const std::string& text) {
  std::vector<int> list;
  // Empty text means no ids and is not an error, so it returns before the parser could log one.
  if (text.empty()) return list;
  engine::JsonResult result = engine::FromJsonText(text, list);
  if (!result) engine::Debug::LogError("[RedPacket] id list is not a JSON array of integers: " + result.error);
  return list;
}

void GCNewLogin::SetCurrentMoney(double money, bool needBroadEvent) {
  currentMoney = money;
  // This object keeps the balance as double while CGBase gets a float copy. Both are updated
  // before the event, so a handler may read either one.
  CGBase::SetPlayerMoney(static_cast<float>(money));
  if (needBroadEvent) currMoneyChange().BroadCastEvent();
}

void GCNewLogin::SetCurrentGold(int64_t gold, bool needBroadEvent) {
  currentGold = gold;
  CGBase::SetPlayerGold(gold);
  if (needBroadEvent) currGoldChange().BroadCastEvent();
}

void GCNewLogin::SetTotalMoney(double money) {
  totalMoney = money;
  CGBase::SetPlayerTotalMoney(static_cast<float>(money));
}

void GCNewLogin::SetRedPoint(int value) {
  redPoint = value;
  // "AllTask" is the server's count plus the moment badge kept by the hub: value 3 with
  // "taskMoment" at 1 shows 4. Call this again after redPoint changes, or the sum goes stale.
  Hooks().setNumberBadge("AllTask", value + Hooks().getNumberBadge("taskMoment"));
}

void GCNewLogin::SetTotalPassCount(int value) {
  totalPassCount = value;
  totalPassCountChange().BroadCastEvent();
}

void GCNewLogin::SetCumulateClockInCount(int n) {
  cumulateClockInCount = n;
  // The clock-in badge depends on the account's fields, so the setters for them recompute it;
  // writing such a field directly leaves the old text showing.
  RefreshDakaHongRedPoint();
}

void GCNewLogin::SetTodayRedCount(int n) {
  todayRedCount = n;
  RefreshDakaHongRedPoint();
}

void GCNewLogin::SetReceiveClockIdList(const std::string& text) {
  receiveClockIdList = text;
  RefreshDakaHongRedPoint();
}

void GCNewLogin::SetHadBubbleRed(bool value) {
  hadBubbleRed = value;
  // Red packet and box share one event; the type argument tells listeners which flag moved.
  hadBubbleRedEvent().BroadCastEvent(Red2BubbleType::redPacket);
}

void GCNewLogin::SetHadBubbleBox(bool value) {
  hadBoxRed = value;
  hadBubbleRedEvent().BroadCastEvent(Red2BubbleType::Box);
}

void GCNewLogin::SetSingleASurplusCount(int n) {
  singleASurplusCount = n;
  // The count must be stored before the hook runs, because the hub's action ignores the argument
  // and reads singleASurplusCount back from its account.
  Hooks().run("RefreshSingleABadge", n);
}

void GCNewLogin::SetSingleBSurplusCount(int n) {
  singleBSurplusCount = n;
  Hooks().run("RefreshSingleBBadge", n);
}

void GCNewLogin::SetDownTimeRed(const std::string& text) {
  downTimeRed = text;
  // The hub answers by parsing downTimeRed again and restarting the countdown, so the text has to
  // be in place first.
  Hooks().run("RestartDownTimeRed", text);
}

void GCNewLogin::SetWelfareExp(int value, bool isBroadEvent) {
  welfareExp = value;
  // Without the flag only the number is stored: both the event and the welfare badge refresh are
  // skipped.
  if (!isBroadEvent) return;
  WelfareExpChange().BroadCastEvent();
  RefreshRed4FuliRedPoint();
}

void GCNewLogin::SetTenDaySignState(bool state) {
  tenDaysHadSign = state;
  RefreshRed4SignRedPoint();
}

void GCNewLogin::SetSevenDaySignState(bool state) {
  sevenDaysHadSign = state;
  RefreshRed4SignRedPoint();
}

void GCNewLogin::SetHaveRed(bool value, bool isBroadEvent) {
  hadRed = value;
  if (isBroadEvent) Hooks().raiseEvent("RedPacketStateChangeEvent");
}

void GCNewLogin::SetCurrentTicket(int n, bool needBroad) {
  currentTicket = n;
  if (needBroad) Hooks().raiseEvent("CurrTicketChange");
}

void GCNewLogin::SetExtraTicket(int n, bool needBroad) {
  extraTicket = n;
  // The extra ticket is announced for strategy F alone; for other letters the value is stored
  // silently even when needBroad is true.
  if (needBroad && CGBase::UserStrategy() == "F") Hooks().raiseEvent("ExtraTicketChange");
}

std::vector<cashModelListItem> GCNewLogin::CashModelList() const {
  std::vector<cashModelListItem> list;
  if (cashModelList.empty()) return list;
  engine::JsonResult result = engine::FromJsonText(cashModelList, list);
  if (!result) engine::Debug::LogError("[RedPacket] cashModelList does not parse: " + result.error);
  return list;
}

void GCNewLogin::RefreshCashListItem(int cashId, int surplusCount) {
  std::vector<cashModelListItem> list = CashModelList();
  for (cashModelListItem& item : list) {
    // Only the first item with the id is changed. With counts 3 for id 1 and 5 for id 2, a call
    // with (2, 4) leaves 3 and 4. An unknown id changes no count, but the text is still rewritten
    // and the event raised.
    if (item.id == cashId) {
      item.num = surplusCount;
      break;
    }
  }
  cashModelList = engine::ToJsonText(list);
  Hooks().raiseEvent("CashNumChange");
}

bool GCNewLogin::checkCashIdList(int cashId) const { return Contains(ParseIntList(cashedIdList), cashId); }
bool GCNewLogin::checkClockCashIdList(int cashId) const { return Contains(ParseIntList(clockedCashIdList), cashId); }
bool GCNewLogin::checkDakaIdHaveExist(int clockId) const { return Contains(ParseIntList(receiveClockIdList), clockId); }
std::vector<int> GCNewLogin::haveMomentList() const { return ParseIntList(momentSignList); }
bool GCNewLogin::isMomentHaveSign(int momentId) const { return Contains(haveMomentList(), momentId); }

// nullopt and an empty vector differ: nullopt means there was no text or it did not parse, and the
// hub then leaves its countdowns alone, while a parsed empty list makes it stop them all.
std::optional<std::vector<CountdownTimeRed>> GCNewLogin::CountdownTimeRedList() const {
  if (countdownTimeRedList.empty()) return std::nullopt;
  std::vector<CountdownTimeRed> list;
  engine::JsonResult result = engine::FromJsonText(countdownTimeRedList, list);
  if (!result) {
    engine::Debug::LogError("[RedPacket] countdownTimeRedList does not parse: " + result.error);
    return std::nullopt;
  }
  return list;
}

std::optional<CountdownTimeRed> GCNewLogin::DownTimeRed() const {
  if (downTimeRed.empty()) return std::nullopt;
  CountdownTimeRed red;
  engine::JsonResult result = engine::FromJsonText(downTimeRed, red);
  if (!result) {
    engine::Debug::LogError("[RedPacket] downTimeRed does not parse: " + result.error);
    return std::nullopt;
  }
  return red;
}

int GCNewLogin::GetCashModelRemainCount(int cashId) const {
  for (const cashModelListItem& item : CashModelList())
    if (item.id == cashId) return item.num;
  // A tier that is not in the list counts as having no withdrawals left.
  return 0;
}

// Condition type 2 counts watched ads; any other value counts level passes. With 4 ads and 7
// passes today, type 2 gives 4 and type 1 gives 7.
int GCNewLogin::GetTodayClockCount() const { return cashConditionType == 2 ? todayAdCount : todayPassCount; }

float GCNewLogin::CurrentMoney() const {
  // Strategy F keeps its balance in tickets, 10000 to one unit of money, so 25000 tickets give
  // 2.5. The divisor is a double, which keeps the fraction.
  if (CGBase::UserStrategy() == "F") return static_cast<float>(currentTicket / 10000.0);
  return static_cast<float>(currentMoney);
}

std::string GCNewLogin::GetCurrentMoney() const {
  // Tickets show three decimals and money two: 25000 tickets read "2.500", a balance of 2.5 reads
  // "2.50".
  if (CGBase::UserStrategy() == "F") return Fixed(currentTicket / 10000.0, 3);
  return Fixed(currentMoney, 2);
}

std::string GCNewLogin::GetCurrentGold() const { return std::to_string(currentGold); }
std::string GCNewLogin::GetShowCurrentTicket() const { return std::to_string(currentTicket); }
std::string GCNewLogin::GetShowExtraTicket() const { return std::to_string(extraTicket); }

float GCNewLogin::GetCanConvertMoney() const {
  int rate = Hooks().moneyToGoldRate();
  // Guards the division below: a missing or negative rate yields 0 instead of an infinite or
  // negative amount.
  if (rate <= 0) return 0;
  return static_cast<float>(static_cast<double>(currentGold) / rate);
}

void GCNewLogin::RefreshData() {
  std::string letter = CGBase::UserStrategy();
  if (letter == "D") {
    RefreshRed4SignRedPoint();
    RefreshRed4FuliRedPoint();
  } else if (letter == "F") {
    RefreshRed6RedPoint();
  }
  // Setting the total to itself looks idle but copies the value that came in by JSON on to CGBase.
  SetTotalMoney(totalMoney);
}

void GCNewLogin::RefreshRed4SignRedPoint() {
  // The ten-day badge has three independent reasons: today's sign is still open, ten signs are
  // reached with the turntable usable, or the hub reports a sign reward that can be cashed.
  bool ten = !tenDaysHadSign || (cumulateSignCount == 10 && canUseTenSignTurntable) || Hooks().dTenSignCanCash();
  bool seven = !sevenDaysHadSign;
  Hooks().setNumberBadge("Red4SevenSign", seven ? 1 : 0);
  Hooks().setNumberBadge("Red4TenSign", ten ? 1 : 0);
  // The parent badge adds both children, so it shows 0, 1 or 2.
  Hooks().setNumberBadge("Red4Sign", (ten ? 1 : 0) + (seven ? 1 : 0));
}

void GCNewLogin::RefreshRed4FuliRedPoint() {
  bool any = surplusCanMultipleWelfareAdCount > 0 || surplusNoMultipleWelfareAdCount > 0;
  Hooks().setNumberBadge("Red4FuLi", any ? 1 : 0);
}

void GCNewLogin::RefreshRed6RedPoint() {
  // Lit once the passes made reach the passes needed: 3 of 5 gives 0, 5 of 5 gives 1.
  Hooks().setNumberBadge("Red6CashTime", hadPassForIncreaseCash >= increaseCashNeedPass ? 1 : 0);
  Hooks().setNumberBadge("Red6Sign", hadSign ? 0 : 1);
  Hooks().setNumberBadge("Red6Wheel", surplusTurntableNum);
  RefreshDakaHongRedPoint();
}

void GCNewLogin::RefreshDakaHongRedPoint() {
  const GCInitModel& tables = GCInitModel::gcInitModel();
  bool claimable = false;
  // The table pointer is empty until the tables load; then nothing counts as claimable and the
  // text falls back to the counts.
  if (tables.clockInPage && !tables.clockInPage->empty()) {
    for (const FClockInPageTemplate& row : *tables.clockInPage)
      if (row.StateFor(*this) == TaskStateEnum::CanGet) claimable = true;
  }
  std::string text;
  // A claimable reward wins over the progress text, even when today's goal is met. Otherwise, with
  // 5 needed, a count of 5 reads as completed and a count of 2 reads "2/5".
  if (claimable)
    text = "可领取";
  else if (todayRedCount >= perClockNeedPass)
    text = "已完成";
  else
    text = std::to_string(todayRedCount) + "/" + std::to_string(perClockNeedPass);
  Hooks().setTextBadge("Red6Daka", text);
}

}  // namespace quvi::cashRedPacket

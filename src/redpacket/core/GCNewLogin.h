/*
 * Declares the account record, the small records packed inside its JSON texts, and the setters and
 * queries around them. The server's JSON fills the fields through the JSON_FIELDS lists; after
 * that, code may write a field directly or go through its setter. The setter is needed wherever a
 * badge, an event, a CGBase copy or a countdown depends on the value, since a plain assignment
 * updates none of them. Queries are const and return fresh copies, so changing a returned list
 * does not change the account.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/FEvent.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// The hub turns surplusTime into a countdown and writes the remaining seconds back here as it
// runs.
struct CashChance {
  int64_t startTime = 0;
  int surplusTime = 0;  // s
  double count = 0;
};
JSON_FIELDS(CashChance, void, startTime, surplusTime, count)

struct CountdownTimeRed {
  int64_t startTime = 0;
  int surplusTime = 0;  // s
  int id = 0;
};
JSON_FIELDS(CountdownTimeRed, void, startTime, surplusTime, id)

// Remaining withdrawals of one tier (strategy F).
struct cashModelListItem {
  int id = 0;
  int num = 0;
};
JSON_FIELDS(cashModelListItem, void, id, num)

// The red-packet account of a player of strategies B to F, as the server sends
// it inside the register reply. List-valued fields are kept as JSON text and
// parsed at every query, so a handler that copies a new text in is seen at once.
class GCNewLogin : public GCBase {
 public:
  int64_t id = 0;
  // Kept as double here; SetCurrentMoney passes a float copy to CGBase, so exact sums should start
  // from this field.
  double currentMoney = 0;
  double totalMoney = 0;
  int64_t currentGold = 0;
  // A JSON array of integers such as "[1,3]", read by checkCashIdList.
  std::string cashedIdList;
  std::string bindIcon;
  std::string nickName;
  // Empty until WeChat is bound. The hub ignores further WeChat login results once this is set.
  std::string openId;
  std::string token;
  int totalPassCount = 0;
  int totalCashDrawCount = 0;
  int maxPassId = 0;
  // The server's own count, without the moment badge that SetRedPoint adds for display.
  int redPoint = 0;
  int surplusDrawNum = 0;
  bool hadSign = false;
  int cumulateSignCount = 0;
  int cumulateClock = 0;
  int cumulateClockInCount = 0;
  int totalClock = 0;
  // Value 2 makes GetTodayClockCount use todayAdCount; other values use todayPassCount.
  int cashConditionType = 0;
  int todayPassCount = 0;
  int totalAdCount = 0;
  int cashAdCount = 0;
  bool todayHadClock = false;
  int todayAdCount = 0;
  int todayRedCount = 0;
  // The goal that todayRedCount is measured against in the clock-in badge, shown as "2/5" for 2 of
  // 5.
  int perClockNeedPass = 0;
  bool hadClock = false;
  std::string clockedCashIdList;
  int cumulateLoginDays = 0;
  int playerLevel = 0;
  int totalLoginDays = 0;
  std::string receiveClockIdList;
  bool hadBubbleRed = false;
  bool hadBoxRed = false;
  // Seconds. The hub overwrites this with the time left while its countdown runs, so it does not
  // keep the value the server sent.
  int rainWaitTime = 0;
  int needPassForExchangeCash = 0;
  int64_t cashDrawStartTime = 0;
  // Seconds. Above 0, it makes the hub start the cash lottery countdown after login and after a
  // level pass.
  int surplusCashDrawTime = 0;
  int exchangeCashTime = 0;
  int exchangeTimeCashPassNum = 0;
  // Absent when the reply carries no such chance; the hub then starts no countdown for it.
  std::optional<CashChance> cashChanceData;
  // A JSON array of CountdownTimeRed. The position in the array, not the id, links an entry to its
  // countdown in the hub.
  std::string countdownTimeRedList;
  std::string momentSignList;
  int singleADrawRemainTime = 0;
  // The hub lights the matching badge above 9 as long as today's draws are not used up, or when no
  // draw was ever made.
  int singleASurplusCount = 0;
  int totalUseSingleACount = 0;
  double singleACurrentMoney = 0;
  int todayUsedSingleACount = 0;
  double singleATotalMoney = 0;
  int64_t singleBDrawRemainTime = 0;
  int singleBSurplusCount = 0;
  int todayUsedSingleBCount = 0;
  int totalUseSingleBCount = 0;
  double singleBCurLuckyStar = 0;
  // One CountdownTimeRed as a JSON object, not an array. Change it with SetDownTimeRed so that the
  // countdown restarts.
  std::string downTimeRed;
  int todayCapsuleCount = 0;
  int totalSignCount = 0;
  bool tenDaysHadSign = false;
  int sevenDaySignCount = 0;
  bool canUseTenSignTurntable = false;
  bool sevenDaysHadSign = false;
  int welfareLevel = 0;
  int welfareExp = 0;
  // Either this or the count below being above 0 lights the "Red4FuLi" badge.
  int surplusCanMultipleWelfareAdCount = 0;
  int surplusNoMultipleWelfareAdCount = 0;
  int surplusDailyRedCount = 0;
  int64_t surplusCanMultipleWelfareTime = 0;
  int64_t surplusNoMultipleWelfareTime = 0;
  int totalCashCount = 0;
  bool hadRed = false;
  int totalRedCount = 0;
  // Strategy F's balance, 10000 tickets to one unit of money.
  int currentTicket = 0;
  int extraDividents = 0;
  int extraTicket = 0;
  bool canGetExtraTicket = false;
  // Compared with increaseCashNeedPass for the "Red6CashTime" badge; a level-pass reply updates
  // both.
  int hadPassForIncreaseCash = 0;
  int increaseCashNeedPass = 0;
  int surplusTurntableNum = 0;
  // A JSON array of cashModelListItem; RefreshCashListItem rewrites the whole text to change one
  // count.
  std::string cashModelList;
  int multipleIconSurplusTime = 0;

  // Change events shared by every account object.
  static framework::FEvent<>& currMoneyChange();
  static framework::FEvent<>& currGoldChange();
  static framework::FEvent<>& WelfareExpChange();
  static framework::FEvent<>& totalPassCountChange();
  static framework::FEvent<int>& WelfareExpMoveChange();
  static framework::FEvent<Red2BubbleType>& hadBubbleRedEvent();

  // The installed account (the hub's), none before login and for strategy A.
  static std::shared_ptr<GCNewLogin> Current();
  // Replaces the account for every later Current() call. Callers that already hold the old pointer
  // keep the old object alive and should fetch it again.
  static void SetCurrent(std::shared_ptr<GCNewLogin> account);
  // Parses an account text; nothing (with a log line) when it is not one.
  static std::shared_ptr<GCNewLogin> FromText(const std::string& text);

  // Setters that store balances and raise events when asked.
  void SetCurrentMoney(double money, bool needBroadEvent);
  void SetCurrentGold(int64_t gold, bool needBroadEvent);
  void SetTotalMoney(double money);
  void SetRedPoint(int value);
  void SetTotalPassCount(int value);
  void SetCumulateClockInCount(int n);
  void SetTodayRedCount(int n);
  void SetReceiveClockIdList(const std::string& text);
  void SetHadBubbleRed(bool value);
  void SetHadBubbleBox(bool value);
  void SetSingleASurplusCount(int n);
  void SetSingleBSurplusCount(int n);
  void SetDownTimeRed(const std::string& text);
  void SetWelfareExp(int value, bool isBroadEvent);
  void SetTenDaySignState(bool state);
  void SetSevenDaySignState(bool state);
  void SetHaveRed(bool value, bool isBroadEvent);
  void SetCurrentTicket(int n, bool needBroad);
  void SetExtraTicket(int n, bool needBroad);
  void RefreshCashListItem(int cashId, int surplusCount);

  // Queries.
  bool checkCashIdList(int cashId) const;
  bool checkClockCashIdList(int cashId) const;
  bool checkDakaIdHaveExist(int clockId) const;
  std::vector<int> haveMomentList() const;
  bool isMomentHaveSign(int momentId) const;
  std::optional<std::vector<CountdownTimeRed>> CountdownTimeRedList() const;
  std::optional<CountdownTimeRed> DownTimeRed() const;
  std::vector<cashModelListItem> CashModelList() const;
  int GetCashModelRemainCount(int cashId) const;
  int GetTodayClockCount() const;
  // Bound means that an openId is stored; no request is made.
  bool isBindWX() const { return !openId.empty(); }
  float CurrentMoney() const;
  std::string GetCurrentMoney() const;
  std::string GetCurrentGold() const;
  std::string GetShowCurrentTicket() const;
  std::string GetShowExtraTicket() const;
  float GetCanConvertMoney() const;

  // Badge refreshes.
  void RefreshData();
  void RefreshRed4SignRedPoint();
  void RefreshRed4FuliRedPoint();
  void RefreshRed6RedPoint();
  // Does not look at the strategy letter, because the setters call it for any account.
  void RefreshDakaHongRedPoint();

  // An int list kept as JSON text; empty for empty or malformed text.
  static std::vector<int> ParseIntList(const std::string& text);
};
// The list names the members handed to the JSON code, and the names double as the keys. A new
// field needs an entry here, and a renamed one changes what is read from the reply.
JSON_FIELDS(GCNewLogin, GCBase, id, currentMoney, totalMoney, currentGold, cashedIdList, bindIcon, nickName, openId,
            token, totalPassCount, totalCashDrawCount, maxPassId, redPoint, surplusDrawNum, hadSign,
            cumulateSignCount, cumulateClock, cumulateClockInCount, totalClock, cashConditionType, todayPassCount,
            totalAdCount, cashAdCount, todayHadClock, todayAdCount, todayRedCount, perClockNeedPass, hadClock,
            clockedCashIdList, cumulateLoginDays, playerLevel, totalLoginDays, receiveClockIdList, hadBubbleRed,
            hadBoxRed, rainWaitTime, needPassForExchangeCash, cashDrawStartTime, surplusCashDrawTime,
            exchangeCashTime, exchangeTimeCashPassNum, cashChanceData, countdownTimeRedList, momentSignList,
            singleADrawRemainTime, singleASurplusCount, totalUseSingleACount, singleACurrentMoney,
            todayUsedSingleACount, singleATotalMoney, singleBDrawRemainTime, singleBSurplusCount,
            todayUsedSingleBCount, totalUseSingleBCount, singleBCurLuckyStar, downTimeRed, todayCapsuleCount,
            totalSignCount, tenDaysHadSign, sevenDaySignCount, canUseTenSignTurntable, sevenDaysHadSign,
            welfareLevel, welfareExp, surplusCanMultipleWelfareAdCount, surplusNoMultipleWelfareAdCount,
            surplusDailyRedCount, surplusCanMultipleWelfareTime, surplusNoMultipleWelfareTime, totalCashCount,
            hadRed, totalRedCount, currentTicket, extraDividents, extraTicket, canGetExtraTicket,
            hadPassForIncreaseCash, increaseCashNeedPass, surplusTurntableNum, cashModelList,
            multipleIconSurplusTime)

}  // namespace quvi::cashRedPacket

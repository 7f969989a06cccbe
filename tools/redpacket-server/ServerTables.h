/*
 * Builds the JSON tables and starting accounts, with contents that vary by a one-letter strategy
 * string. InitModel assembles the configuration reply from the row builders above it, while
 * NewAccount lays out the counters, three of which TaskRows later turns into task progress. The
 * functions keep no mutable state: they return fresh values, apart from one constant packet list
 * handed out by reference. Letters are matched exactly, so an unlisted one raises no error and
 * simply gets the common values. Json is the ordered variant, so keys are written out in the order
 * they are inserted here.
 */
#pragma once
// Configuration tables and account templates the local server hands out, per
// strategy letter. Values are plausible, not a real economy.
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace rpserver {

using Json = nlohmann::ordered_json;

// Rounds to two decimals, halves away from zero. Products such as 0.1 * 3 come out as
// 0.30000000000000004 in binary, and rounding makes the JSON show 0.3.
inline double R2(double v) { return std::round(v * 100.0) / 100.0; }

// Builds one withdrawal tier. The second condition pair is fixed at 0, and cashInterval follows
// from cashIdType: type 1 gives 7 * 24 * 3600 = 604800 seconds, any other type 0.
inline Json CashTier(int id, int cashId, double amount, int cashType, int needClock,
                     int conditionType0, int conditionValue0, int cashIdType = 0,
                     int surplusCount = 1) {
  return Json{{"id", id},
              {"cashId", cashId},
              {"conditionType0", conditionType0},
              {"conditionValue0", conditionValue0},
              {"conditionType1", 0},
              {"conditionValue1", 0},
              {"cashAmount", amount},
              {"needClock", needClock},
              {"cashType", cashType},
              {"cashIdType", cashIdType},
              {"cashInterval", cashIdType == 1 ? 7 * 24 * 3600 : 0},
              {"surplusCount", surplusCount}};
}

inline Json CashPage(const std::string& letter) {
  Json page = Json::array();
  // Reached only when a caller passes "D" itself, since InitModel asks for "B" in that case. These
  // tiers number their cashId from 100, unlike the common ones below, which start at 0.
  if (letter == "D") {
    page.push_back(CashTier(0, 100, 0.3, 1, 0, 1, 10, 0, 1));
    page.push_back(CashTier(1, 101, 1.0, 2, 3, 2, 5, 0, 2));
    page.push_back(CashTier(2, 102, 5.0, 2, 7, 3, 7, 0, 3));
    page.push_back(CashTier(3, 103, 20.0, 4, 10, 4, 10, 0, 1));
    return page;
  }
  const double amounts[] = {0.3, 1, 5, 20, 50, 100};
  // id counts from 1 but cashId from 0, so the 5 yuan tier (i = 2) has id 3, cashId 2, cashType 2,
  // needClock 4 and condition 2 with value 4. Only the first tier has condition type 3, with value
  // 0. For "F" the last tier, 100 yuan, is the one with the seven-day interval.
  for (int i = 0; i < 6; ++i) {
    int cashType = i == 0 ? 1 : (i < 3 ? 2 : 3);
    page.push_back(CashTier(i + 1, i, amounts[i], cashType, i * 2, i == 0 ? 3 : 2, i * 2,
                            (letter == "F" && i == 5) ? 1 : 0));
  }
  return page;
}

// Every third row starting with the first has bonus type 1 and a large amount; the rest are small
// sums of type 0. Four rows give 100, 0.2, 0.3, 400. A count of 0 or less gives an empty array,
// and descPrefix must not be null because a std::string is built from it.
inline Json DrawRows(int count, const char* descPrefix) {
  Json rows = Json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back({{"id", i + 1},
                    {"bonusType", i % 3 == 0 ? 1 : 0},
                    {"bonusNum", i % 3 == 0 ? 100.0 * (i + 1) : R2(0.1 * (i + 1))},
                    {"desc", std::string(descPrefix) + std::to_string(i + 1)}});
  return rows;
}

// The eight lottery sectors: the prize of each in yuan, labelled with it.
inline Json LotteryRows() {
  const double prizes[] = {5, 0.1, 10, 0.2, 0.5, 0.3, 1, 0.05};
  // Paired with prizes by index, so a change to one array needs the same change in the other, and
  // the loop bound of 8 must match both.
  const char* descs[] = {"5元", "0.1元", "10元", "0.2元", "0.5元", "0.3元", "1元", "0.05元"};
  Json rows = Json::array();
  for (int i = 0; i < 8; ++i) rows.push_back({{"id", i + 1}, {"bonusNum", prizes[i]}, {"desc", descs[i]}, {"bonusType", 0}});
  return rows;
}

// The eight cells of the cash draw: cash prizes (bonus type 1) and withdrawal chances (2).
inline Json CashDrawRows() {
  const double amounts[] = {0.3, 0.5, 0.1, 1.0, 0.2, 2.0, 0.5, 0.8};
  const char* descs[] = {"0.3元", "0.5元", "0.1元", "1元", "0.2元", "2元", "0.5元", "0.8元"};
  Json rows = Json::array();
  // Even indexes are cash, so ids 1, 3, 5 and 7 have type 1 and ids 2, 4, 6 and 8 have type 2. The
  // labels are in yuan for both kinds.
  for (int i = 0; i < 8; ++i)
    rows.push_back({{"id", i + 1}, {"bonusType", i % 2 ? 2 : 1}, {"bonusNum", amounts[i]}, {"desc", descs[i]}});
  return rows;
}

// Amounts rise in equal steps of scale, and the last row alone gets bonus type 101. The label
// keeps four characters of the six-decimal text: 7.04 becomes "7.040000" and then "7.04". From 10
// upwards that leaves fewer decimals, as 10.56 would read "10.5". abroadDesc counts rows and
// ignores scale.
inline Json SingleDrawRows(int count, double scale) {
  Json rows = Json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back({{"areaId", i},
                    {"bonusType", i == count - 1 ? 101 : 0},
                    {"bonusNum", R2(scale * (i + 1))},
                    {"desc", std::to_string(R2(scale * (i + 1))).substr(0, 4) + "元"},
                    {"abroadDesc", "$" + std::to_string(i + 1)}});
  return rows;
}

// The reply to the configuration-table request for one strategy letter.
inline Json InitModel(const std::string& letter) {
  Json t;
  t["cashDrawPage"] = CashDrawRows();
  Json sign = Json::array();
  for (int i = 0; i < 7; ++i) sign.push_back({{"id", i + 1}, {"rewardNum", R2(0.1 * (i + 1))}});
  t["newSignPage"] = sign;
  t["newDrawPage"] = LotteryRows();
  // Strategy D is served the six common tiers here instead of its own four.
  t["cashPage"] = CashPage(letter == "D" ? "B" : letter);
  // The key is present for all letters; outside E it holds an empty array rather than being
  // absent.
  t["clockCashPage"] = letter == "E" ? Json::array({CashTier(10, 10, 0.5, 2, 3, 2, 3),
                                                    CashTier(11, 11, 2.0, 2, 7, 2, 7)})
                                     : Json::array();
  t["cashChance"] = Json::array({{{"id", 1}, {"needPassCount", 10}},
                                 {{"id", 2}, {"needPassCount", 20}},
                                 {{"id", 3}, {"needPassCount", 40}}});
  // Unlike clockCashPage, these keys are missing altogether for other letters. The A rows run from
  // 0.88 to 7.04 and the B rows from 1 to 8.
  if (letter == "C") {
    t["singleADraw"] = SingleDrawRows(8, 0.88);
    t["singleBDraw"] = SingleDrawRows(8, 1.0);
  }
  t["constants"] = {{"single88DrawDurationTime", 600}, {"single100DrawDurationTime", 1800},
                    {"maxSingle100DrawCount", 5},      {"maxSingle88DrawCount", 10},
                    {"maxCapsuleCount", 20},           {"maxDownRedCount", 6},
                    {"dMaxSingle100Count", 3}};
  // The {0} is sent as literal text; nothing here fills it in.
  t["cashConditionDesc"] = Json::array({"累计获得{0}个红包", "连续打卡即可提现", "余额满足即可提现"});
  if (letter == "D") {
    Json wheel = Json::array();
    for (int i = 0; i < 8; ++i)
      wheel.push_back({{"bonusType", i % 2}, {"bonusNum", R2(0.1 * (i + 1))}, {"desc", "转盘" + std::to_string(i + 1)}});
    t["dTurntableTemplate"] = wheel;
    Json seven = Json::array();
    for (int i = 0; i < 7; ++i)
      seven.push_back({{"bonusType", 0}, {"icon", i + 1}, {"bonusNum", R2(0.2 * (i + 1))}});
    t["sevenDaysSignPage"] = seven;
    Json ten = Json::array();
    for (int i = 0; i < 10; ++i) ten.push_back({{"bonusType", 0}, {"bonusNum", R2(0.1 * (i + 1))}});
    t["tenDaysSignPage"] = ten;
    t["welfareConstants"] = {{"welfareLimit1", 100}, {"welfareLimit2", 300}};
    Json levels = Json::array();
    // nextLevelExp grows from 100 to 600, while bonusNum runs 1, 2, -1, 4, 5, -1: every third
    // level carries -1 in place of an amount.
    for (int i = 0; i < 6; ++i)
      levels.push_back({{"id", i + 1}, {"nextLevelExp", 100 * (i + 1)}, {"bonusNum", i % 3 == 2 ? -1 : i + 1}});
    t["welfareLevelInfo"] = levels;
  }
  if (letter == "F") {
    Json clock = Json::array();
    // Five steps, from 2 clock-ins for 1000 tickets up to 10 for 5000.
    for (int i = 0; i < 5; ++i)
      clock.push_back({{"id", i + 1}, {"needClockInNum", (i + 1) * 2}, {"redTickets", 1000 * (i + 1)}});
    t["clockInPage"] = clock;
  }
  return t;
}

// A fresh account of strategies B to F.
inline Json NewAccount(int64_t id, const std::string& token, const std::string& letter) {
  Json a;
  a["id"] = id;
  a["currentMoney"] = letter == "F" ? 0.0 : 0.3;
  // Copies the value just stored, so currentMoney must be set first; later changes to one do not
  // touch the other.
  a["totalMoney"] = a["currentMoney"];
  a["currentGold"] = int64_t(letter == "B" ? 1000 : 0);
  // The list fields of an account hold JSON text inside a string, not a JSON array, so code that
  // changes them has to parse the text and write it back as a string.
  a["cashedIdList"] = "[]";
  a["bindIcon"] = "";
  a["nickName"] = "";
  a["openId"] = "";
  a["token"] = token;
  a["totalPassCount"] = 0;
  a["totalCashDrawCount"] = 0;
  a["maxPassId"] = 1;
  a["redPoint"] = 2;
  a["surplusDrawNum"] = 3;
  a["hadSign"] = false;
  a["cumulateSignCount"] = 0;
  a["cumulateClock"] = 0;
  a["cumulateClockInCount"] = 0;
  a["totalClock"] = 0;
  a["cashConditionType"] = 1;
  a["todayPassCount"] = 0;
  a["totalAdCount"] = 0;
  a["cashAdCount"] = 0;
  a["todayHadClock"] = false;
  a["todayAdCount"] = 0;
  a["todayRedCount"] = 0;
  a["perClockNeedPass"] = 5;
  a["hadClock"] = false;
  a["clockedCashIdList"] = "[]";
  a["cumulateLoginDays"] = 1;
  a["playerLevel"] = 1;
  a["totalLoginDays"] = 1;
  a["receiveClockIdList"] = "[]";
  a["hadBubbleRed"] = letter == "B";
  a["hadBoxRed"] = letter == "B";
  a["rainWaitTime"] = 120;
  a["needPassForExchangeCash"] = 10;
  a["cashDrawStartTime"] = int64_t(0);
  a["surplusCashDrawTime"] = 0;
  a["exchangeCashTime"] = 30;
  a["exchangeTimeCashPassNum"] = 10;
  a["countdownTimeRedList"] = "[]";
  a["momentSignList"] = "[]";
  a["singleADrawRemainTime"] = 0;
  // Only strategy C, the one whose tables include the two single draws, starts with chances: three
  // for A here and one for B below.
  a["singleASurplusCount"] = letter == "C" ? 3 : 0;
  a["totalUseSingleACount"] = 0;
  a["singleACurrentMoney"] = 0.0;
  a["todayUsedSingleACount"] = 0;
  a["singleATotalMoney"] = 0.0;
  a["singleBDrawRemainTime"] = int64_t(0);
  a["singleBSurplusCount"] = letter == "C" ? 1 : 0;
  a["todayUsedSingleBCount"] = 0;
  a["totalUseSingleBCount"] = 0;
  a["singleBCurLuckyStar"] = 0.0;
  a["downTimeRed"] = "";
  a["todayCapsuleCount"] = 0;
  a["totalSignCount"] = 0;
  a["tenDaysHadSign"] = false;
  a["sevenDaySignCount"] = 0;
  a["canUseTenSignTurntable"] = false;
  a["sevenDaysHadSign"] = false;
  a["welfareLevel"] = 1;
  a["welfareExp"] = 0;
  a["surplusCanMultipleWelfareAdCount"] = letter == "D" ? 5 : 0;
  a["surplusNoMultipleWelfareAdCount"] = letter == "D" ? 5 : 0;
  a["surplusDailyRedCount"] = letter == "D" ? 3 : 0;
  a["surplusCanMultipleWelfareTime"] = int64_t(0);
  a["surplusNoMultipleWelfareTime"] = int64_t(0);
  a["totalCashCount"] = 0;
  a["hadRed"] = false;
  a["totalRedCount"] = 0;
  a["currentTicket"] = letter == "F" ? 3000 : 0;
  a["extraDividents"] = 0;
  a["extraTicket"] = 0;
  a["canGetExtraTicket"] = false;
  a["hadPassForIncreaseCash"] = 0;
  a["increaseCashNeedPass"] = 20;
  a["surplusTurntableNum"] = letter == "F" ? 3 : 0;
  // JSON text again. For F the ids 0 to 5 match the cashId values of the common CashPage tiers,
  // and id 5, the tier with the seven-day interval, starts with num 0.
  a["cashModelList"] =
      letter == "F" ? R"([{"id":0,"num":1},{"id":1,"num":1},{"id":2,"num":1},{"id":3,"num":1},{"id":4,"num":1},{"id":5,"num":0}])"
                    : "[]";
  a["multipleIconSurplusTime"] = 0;
  return a;
}

// The countdown packets of strategy B: id, reward and minutes of the countdown.
struct CountdownPacket {
  int id;
  double bonusNum;
  int countTime;
};
// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference.
inline const std::vector<CountdownPacket>& CountdownPackets() {
  static const std::vector<CountdownPacket> packets = {{1, 0.1, 5}, {2, 0.2, 10}, {3, 0.3, 15}};
  return packets;
}

// The daily tasks (type 1) and achievements (type 2) of one account; the
// progress is read from its counters, claimed ids from the server's own list.
inline Json TaskRows(int type, const Json& account, const Json& claimed) {
  struct Row {
    int id;
    const char* desc;
    int target;
    int targetType;  // 4: red packets
    int progress;
    double bonus;
    int bonusType;
    int showWithDraw;
  };
  // A counter missing from the account reads as 0, but the account itself must be a JSON object,
  // as value() throws on other types.
  const int today = account.value("todayPassCount", 0);
  const int total = account.value("totalPassCount", 0);
  const int ads = account.value("todayAdCount", 0);
  // Type 1 selects the daily rows and any other value the achievements. The login rows have a
  // fixed progress of 1 against a target of 1, so they are complete from the start. Red-packet
  // rows are measured by the pass counters, not by todayRedCount or totalRedCount.
  std::vector<Row> rows;
  if (type == 1)
    rows = {{1, "每日登录游戏", 1, 1, 1, 0.1, 0, 0},
            {2, "今日领取3个红包", 3, 4, today, 0.2, 0, 0},
            {3, "今日观看2次视频", 2, 2, ads, 0.3, 0, 0},
            {4, "今日领取10个红包", 10, 4, today, 300, 1, 0}};
  else
    rows = {{1, "累计登录1天", 1, 1, 1, 200, 1, 0},
            {2, "累计领取5个红包", 5, 4, total, 0.3, 0, 1},
            {3, "累计领取20个红包", 20, 4, total, 0.5, 0, 1},
            {4, "累计领取50个红包", 50, 4, total, 1.0, 0, 1}};
  Json out = Json::array();
  for (const Row& r : rows) {
    // Both task types use ids 1 to 4, so claimed must hold the ids of the requested type only; a
    // shared list would mark the same row in both.
    const bool done = std::find(claimed.begin(), claimed.end(), r.id) != claimed.end();
    // Caps the progress shown: 12 packets against a target of 10 are reported as 10.
    const int finish = std::min(r.progress, r.target);
    // State 2 means claimed and wins over progress, 1 means the target is reached but unclaimed,
    // and 0 means unfinished. Both derived ids are sent whatever the type, so row 3 carries taskId
    // 103 and achieveId 203.
    out.push_back({{"bonusNum", r.bonus}, {"bonusType", r.bonusType}, {"desc", r.desc}, {"excelId", r.id},
                   {"state", done ? 2 : finish >= r.target ? 1 : 0}, {"targetId", r.id}, {"targetNum", r.target},
                   {"unclockNum", 0}, {"finishNum", finish}, {"targetType", r.targetType}, {"taskId", 100 + r.id},
                   {"achieveId", 200 + r.id}, {"showWithDraw", r.showWithDraw}, {"bonusNum2", 0.0}});
  }
  return out;
}

}  // namespace rpserver

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

class GCNewLogin;

// A withdrawal tier.
struct NewCash1Template {
  int id = 0;
  int cashId = 0;
  int conditionType0 = 0;
  int conditionValue0 = 0;
  int conditionType1 = 0;
  int conditionValue1 = 0;
  double cashAmount = 0;  // yuan
  int needClock = 0;
  int cashType = 0;
  int cashIdType = 0;
  int cashInterval = 0;
  int surplusCount = 0;

  // The id the account's lists and the withdrawal request use: `cashId` for
  // letters C, E and F, `id` for the others (read from the stored letter).
  int GetId() const;
  bool isShowInWithdrawWindow() const;
  int GetSurplusCount() const;
  // The tier's condition text on its withdrawal tile, by the stored letter.
  std::string GetTips() const;
  // Strategy D's newcomer text: "新人专享" for amounts of 1 to 100 yuan.
  std::string GetCondition1Tips() const;
};
JSON_FIELDS(NewCash1Template, void, id, cashId, conditionType0, conditionValue0, conditionType1, conditionValue1,
            cashAmount, needClock, cashType, cashIdType, cashInterval, surplusCount)

struct CashDrawTemplate {
  int id = 0;
  int bonusType = 0;
  double bonusNum = 0;
  std::string desc;
};
JSON_FIELDS(CashDrawTemplate, void, id, bonusType, bonusNum, desc)

struct NewSignTemplate {
  int id = 0;
  double rewardNum = 0;
};
JSON_FIELDS(NewSignTemplate, void, id, rewardNum)

struct NewDrawTemplate {
  int id = 0;
  double bonusNum = 0;
  std::string desc;
  int bonusType = 0;
};
JSON_FIELDS(NewDrawTemplate, void, id, bonusNum, desc, bonusType)

struct ExchangeCashTemplate {
  int id = 0;
  int needPassCount = 0;
};
JSON_FIELDS(ExchangeCashTemplate, void, id, needPassCount)

struct SingleDraw88Template {
  int areaId = 0;
  int bonusType = 0;  // above 100: a game prop
  double bonusNum = 0;
  std::string desc;
  std::string abroadDesc;
};
JSON_FIELDS(SingleDraw88Template, void, areaId, bonusType, bonusNum, desc, abroadDesc)

struct SingleDraw100Template : SingleDraw88Template {};
JSON_FIELDS(SingleDraw100Template, SingleDraw88Template)

struct CDrawConstantTemplate {
  int single88DrawDurationTime = 0;
  int single100DrawDurationTime = 0;
  int maxSingle100DrawCount = 0;
  int maxSingle88DrawCount = 0;
  int maxCapsuleCount = 0;
  int maxDownRedCount = 0;
  int dMaxSingle100Count = 0;

  int GetMax100DrawCount() const;
};
JSON_FIELDS(CDrawConstantTemplate, void, single88DrawDurationTime, single100DrawDurationTime, maxSingle100DrawCount,
            maxSingle88DrawCount, maxCapsuleCount, maxDownRedCount, dMaxSingle100Count)

struct DTurntableTemplate {
  int bonusType = 0;
  double bonusNum = 0;
  std::string desc;
};
JSON_FIELDS(DTurntableTemplate, void, bonusType, bonusNum, desc)

struct DSevenDaySignTemplate {
  int bonusType = 0;
  int icon = 0;
  double bonusNum = 0;
};
JSON_FIELDS(DSevenDaySignTemplate, void, bonusType, icon, bonusNum)

struct DTenDaySignTemplate {
  int bonusType = 0;
  double bonusNum = 0;
};
JSON_FIELDS(DTenDaySignTemplate, void, bonusType, bonusNum)

struct DWelfareConstantTemplate {
  int welfareLimit1 = 0;
  int welfareLimit2 = 0;
};
JSON_FIELDS(DWelfareConstantTemplate, void, welfareLimit1, welfareLimit2)

struct DWelfareLevelTemplate {
  int id = 0;
  int nextLevelExp = 0;
  int bonusNum = 0;  // -1: the level has no reward
};
JSON_FIELDS(DWelfareLevelTemplate, void, id, nextLevelExp, bonusNum)

struct FClockInPageTemplate {
  int id = 0;
  int needClockInNum = 0;
  int redTickets = 0;

  // Against the installed account (Ing when there is none).
  TaskStateEnum State() const;
  TaskStateEnum StateFor(const GCNewLogin& account) const;
};
JSON_FIELDS(FClockInPageTemplate, void, id, needClockInNum, redTickets)

// Rows of the task reply.
struct TaskTemplate {
  double bonusNum = 0;
  int bonusType = 0;  // 1: gold
  std::string desc;
  int excelId = 0;
  int state = 0;
  int targetId = 0;
  int targetNum = 0;
  int unclockNum = 0;
  int finishNum = 0;
  int targetType = 0;
  int taskId = 0;
  int achieveId = 0;
  int showWithDraw = 0;
  double bonusNum2 = 0;

  std::string GetShowBonusNum() const;
  bool isGoldReward() const { return bonusType == 1; }
};
JSON_FIELDS(TaskTemplate, void, bonusNum, bonusType, desc, excelId, state, targetId, targetNum, unclockNum, finishNum,
            targetType, taskId, achieveId, showWithDraw, bonusNum2)

struct TimeDownTemplate {
  double bonusNum = 0;
  int countTime = 0;  // minutes
  int id = 0;
};
JSON_FIELDS(TimeDownTemplate, void, bonusNum, countTime, id)

struct MomentSignTemplate {
  double bonusNum = 0;
  int id = 0;
  int moment = 0;
};
JSON_FIELDS(MomentSignTemplate, void, bonusNum, id, moment)

// The server's configuration tables of the reward features. Until the reply
// arrives readers get a placeholder with zeroed rows, and every read asks the
// hub for the tables again (the hub throttles to one request per 5 s).
class GCInitModel : public GCBase {
 public:
  std::optional<std::vector<CashDrawTemplate>> cashDrawPage;
  std::optional<std::vector<NewSignTemplate>> newSignPage;
  std::optional<std::vector<NewDrawTemplate>> newDrawPage;
  std::optional<std::vector<NewCash1Template>> cashPage;
  std::optional<std::vector<NewCash1Template>> clockCashPage;
  std::optional<std::vector<ExchangeCashTemplate>> cashChance;
  std::optional<std::vector<SingleDraw88Template>> singleADraw;
  std::optional<std::vector<SingleDraw100Template>> singleBDraw;
  std::optional<CDrawConstantTemplate> constants;
  std::optional<std::vector<std::string>> cashConditionDesc;
  std::optional<std::vector<DTurntableTemplate>> dTurntableTemplate;
  std::optional<std::vector<DSevenDaySignTemplate>> sevenDaysSignPage;
  std::optional<std::vector<DTenDaySignTemplate>> tenDaysSignPage;
  std::optional<DWelfareConstantTemplate> welfareConstants;
  std::optional<std::vector<DWelfareLevelTemplate>> welfareLevelInfo;
  std::optional<std::vector<FClockInPageTemplate>> clockInPage;

  // The current tables (the placeholder until loaded; reading then asks again).
  static GCInitModel& gcInitModel();
  // Installs loaded tables and marks them loaded.
  static void gcInitModel(std::shared_ptr<GCInitModel> tables);
  static bool isLoadSuccess();
  // Drops the tables (a test or a new run).
  static void Reset();

  // Withdrawal tiers of the player's strategy: for D the register reply's.
  std::vector<NewCash1Template>& GetCashPage();
  void SetCashPage(std::vector<NewCash1Template> page);
  const NewCash1Template* GetCashPageByNum(int cashId);
  const NewCash1Template* GetDTenSignCashTemplate();
  std::vector<const NewCash1Template*> DUserCashPage();
  const NewCash1Template* GetLastIdTemplate(const NewCash1Template* row);
  const NewCash1Template* GetUnCashFirstClockCashPage();
  int GetEveryWeekCashRemainTime() const;
  int GeWelfareLevelInfoHaveRewardCount() const;

  static std::shared_ptr<GCInitModel> Placeholder();
};
JSON_FIELDS(GCInitModel, GCBase, cashDrawPage, newSignPage, newDrawPage, cashPage, clockCashPage, cashChance,
            singleADraw, singleBDraw, constants, cashConditionDesc, dTurntableTemplate, sevenDaysSignPage,
            tenDaysSignPage, welfareConstants, welfareLevelInfo, clockInPage)

}  // namespace quvi::cashRedPacket

/*
 * Holds the one shared set of configuration tables and answers questions about their rows. Until
 * real tables are installed, the static getter hands out a placeholder and asks the hub to load
 * them. Many answers depend on the strategy letter, which is read on every call, and some also on
 * the logged-in account, so the same row can answer differently later. Lookups return pointers
 * into the live tables, which stay valid only while those tables and their vectors are left in
 * place.
 */
#include "redpacket/core/GCInitModel.h"

#include <cstdio>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {
namespace {

struct TableState {
  std::shared_ptr<GCInitModel> tables;
  bool loaded = false;
};

TableState& State() {
  static TableState state;
  return state;
}

bool LetterIn(std::initializer_list<const char*> letters) {
  std::string letter = CGBase::UserStrategy();
  for (const char* l : letters)
    if (letter == l) return true;
  return false;
}

}  // namespace

REDPACKET_REPLY(GCInitModel);

int NewCash1Template::GetId() const { return LetterIn({"C", "E", "F"}) ? cashId : id; }

bool NewCash1Template::isShowInWithdrawWindow() const {
  if (CGBase::UserStrategy() == "D") return cashType == 1 || cashType == 2;
  return true;
}

// Only D reads the row's own count. F asks the account, with 0 when nobody is logged in, and the
// remaining letters get a constant 1.
int NewCash1Template::GetSurplusCount() const {
  std::string letter = CGBase::UserStrategy();
  if (letter == "D") return surplusCount;
  if (letter == "F") {
    std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
    return account ? account->GetCashModelRemainCount(GetId()) : 0;
  }
  return 1;
}

std::string NewCash1Template::GetTips() const {
  const std::string letter = CGBase::UserStrategy();
  if (letter == "C") {
    switch (conditionType0) {
      case 3: return "无限制";
      case 1: return "通" + std::to_string(conditionValue0) + "关";
      case 2: return std::to_string(conditionValue0) + "日打卡";
      // Any other condition type counts days: a value of 2 reads "次日", a value of 7 "注册7天".
      default: return conditionValue0 == 2 ? "次日" : "注册" + std::to_string(conditionValue0) + "天";
    }
  }
  if (letter == "D") return GetCondition1Tips();
  if (cashType == 2) return std::to_string(needClock) + "天打卡";
  if (cashType == 1) return "新手专属";
  return "无限制";
}

std::string NewCash1Template::GetCondition1Tips() const {
  return cashAmount >= 1 && cashAmount <= 100 ? "新人专享" : "";
}

int CDrawConstantTemplate::GetMax100DrawCount() const {
  return CGBase::UserStrategy() == "D" ? dMaxSingle100Count : maxSingle100DrawCount;
}

// With needClockInNum 3, a count of 2 gives Ing and a count of 3 gives CanGet, until the row's id
// is on the account's list and it becomes Finish. The count is tested first, so a listed id does
// not matter below the threshold.
TaskStateEnum FClockInPageTemplate::StateFor(const GCNewLogin& account) const {
  if (account.cumulateClockInCount < needClockInNum) return TaskStateEnum::Ing;
  return account.checkDakaIdHaveExist(id) ? TaskStateEnum::Finish : TaskStateEnum::CanGet;
}

TaskStateEnum FClockInPageTemplate::State() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return account ? StateFor(*account) : TaskStateEnum::Ing;
}

std::string TaskTemplate::GetShowBonusNum() const {
  char text[64];
  // %g drops trailing zeros and keeps six significant digits, so 0.50 shows as "0.5" and 100 as
  // "100".
  std::snprintf(text, sizeof text, "%g", bonusNum);
  return std::string(text) + (bonusType == 1 ? "金币" : "元");
}

// Only these five tables get zeroed rows; the other optionals stay empty, so their readers must
// check before use.
std::shared_ptr<GCInitModel> GCInitModel::Placeholder() {
  auto t = std::make_shared<GCInitModel>();
  t->cashPage = std::vector<NewCash1Template>(6);
  t->newDrawPage = std::vector<NewDrawTemplate>(8);
  t->newSignPage = std::vector<NewSignTemplate>(7);
  t->cashDrawPage = std::vector<CashDrawTemplate>(8);
  t->cashChance = std::vector<ExchangeCashTemplate>(3);
  return t;
}

GCInitModel& GCInitModel::gcInitModel() {
  TableState& state = State();
  if (!state.tables) state.tables = Placeholder();
  // The placeholder is in place before the hub is asked, and the tables are dereferenced only
  // afterwards, so a hook that installs new ones at once is already reflected in the result.
  if (!state.loaded) RedPacketHubHooks::Instance().sendInitModelMsg();
  return *state.tables;
}

void GCInitModel::gcInitModel(std::shared_ptr<GCInitModel> tables) {
  // A null argument changes nothing: the current tables and the loaded flag stay as they were.
  if (!tables) return;
  State().loaded = true;
  State().tables = std::move(tables);
}

bool GCInitModel::isLoadSuccess() { return State().loaded; }

void GCInitModel::Reset() { State() = TableState{}; }

std::vector<NewCash1Template>& GCInitModel::GetCashPage() {
  if (CGBase::UserStrategy() == "D") {
    std::shared_ptr<GCRegister> reg = GCRegister::Instance();
    if (reg) return reg->cashPage;
    // Callers need a real vector even without a register reply. It is emptied on each call, so
    // rows written into it through SetCashPage do not persist.
    static std::vector<NewCash1Template> none;
    none.clear();
    return none;
  }
  if (!cashPage) cashPage.emplace();
  return *cashPage;
}

void GCInitModel::SetCashPage(std::vector<NewCash1Template> page) { GetCashPage() = std::move(page); }

// Compares with GetId, so the argument must be the id the current letter uses: cashId for C, E and
// F, id otherwise. E also searches the clock-in tiers, after the normal page.
const NewCash1Template* GCInitModel::GetCashPageByNum(int id) {
  for (const NewCash1Template& row : GetCashPage())
    if (row.GetId() == id) return &row;
  if (CGBase::UserStrategy() == "E" && clockCashPage) {
    for (const NewCash1Template& row : *clockCashPage)
      if (row.GetId() == id) return &row;
  }
  return nullptr;
}

const NewCash1Template* GCInitModel::GetDTenSignCashTemplate() {
  for (const NewCash1Template& row : GetCashPage())
    if (row.cashType == 4) return &row;
  return nullptr;
}

std::vector<const NewCash1Template*> GCInitModel::DUserCashPage() {
  std::vector<const NewCash1Template*> rows;
  for (const NewCash1Template& row : GetCashPage())
    if (row.isShowInWithdrawWindow()) rows.push_back(&row);
  return rows;
}

// Finds the visible tier just before the given one. Rows are compared by address, so pass a
// pointer into the live page, not a copy; the first visible row and a row not shown both give
// null.
const NewCash1Template* GCInitModel::GetLastIdTemplate(const NewCash1Template* row) {
  std::vector<const NewCash1Template*> rows = DUserCashPage();
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i] == row) return rows[i - 1];
  return nullptr;
}

// Returns the first clock-in tier whose id is not on the account's cashed list; with no account
// that is simply the first row.
const NewCash1Template* GCInitModel::GetUnCashFirstClockCashPage() {
  if (!clockCashPage) return nullptr;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  for (const NewCash1Template& row : *clockCashPage)
    if (!account || !account->checkCashIdList(row.GetId())) return &row;
  return nullptr;
}

int GCInitModel::GetEveryWeekCashRemainTime() const {
  if (!cashPage) return 0;
  int remain = 0;
  for (const NewCash1Template& row : *cashPage)
    if (row.cashIdType == 1) remain = row.cashInterval;
  return remain;
}

int GCInitModel::GeWelfareLevelInfoHaveRewardCount() const {
  if (!welfareLevelInfo) return 0;
  int count = 0;
  for (const DWelfareLevelTemplate& row : *welfareLevelInfo)
    if (row.bonusNum != -1) ++count;
  return count;
}

}  // namespace quvi::cashRedPacket

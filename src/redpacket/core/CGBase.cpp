/*
 * Implements the sending steps shared by the requests and the static accessors for player identity
 * and balances. SendMessage refreshes identity and time from the preference store, builds the URL,
 * writes the body as JSON and hands the request to the network manager. Handlers are registered
 * with RedPacketHubHooks under the name from GetReceiveType. The preference store is the shared
 * state: balance keys start with the stored player id, so storing another id switches to another
 * set of balances.
 */
#include "redpacket/core/CGBase.h"

#include <charconv>

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketPrefs.h"

namespace quvi::cashRedPacket {
namespace {

const char* kPlayerId = "PlayerId";
const char* kUserStrategy = "UserStrategy";
const char* kPlayerToken = "PlayerToken";
const char* kPassNum = "PLAYER_PASS_NUM_KEY";
const char* kMaxLevel = "PLAYER_MAX_LEVEL_KEY";

// Falls back to "0" for an empty id, so a balance key has an id part in both cases:
// "42PlayerMoney" for id 42, "0PlayerMoney" before an id is stored.
std::string StoredIdText() {
  std::string id = RedPacketPrefs::GetString(kPlayerId, "");
  return id.empty() ? "0" : id;
}

// Takes the text only when the whole of it is a decimal number in range: "42" gives 42, while
// "42x", empty text or a value beyond 64 bits is logged and gives 0.
int64_t ParseInt64(const std::string& text, const char* what) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Debug::LogError(std::string("[RedPacket] stored ") + what + " is not a decimal number; using 0");
    return 0;
  }
  return value;
}

}  // namespace

CGBase::CGBase(std::string path, bool isMultiPath) : path(std::move(path)), isMultiPath(isMultiPath) {}

std::string CGBase::StrategyPrefix(const std::string& letter) {
  if (letter == "C") return "c/";
  if (letter == "D") return "d/";
  if (letter == "E") return "e/";
  if (letter == "F") return "f/";
  return "new/";
}

// With `isMultiPath` set, "gamepass" becomes "d/gamepass" for letter D and "new/gamepass" for a
// letter StrategyPrefix does not list, including the empty one.
std::string CGBase::GetPath() {
  if (!isMultiPath) return path;
  return StrategyPrefix(UserStrategy()) + path;
}

std::string CGBase::GetReceiveType() const {
  std::string name = RequestClassName();
  // The search resumes behind the replaced pair because the result can contain "CG" again:
  // CGGamePass becomes GCGamePass, whose second and third letters would otherwise match and be
  // swapped too.
  for (size_t at = name.find("CG"); at != std::string::npos; at = name.find("CG", at + 2))
    name.replace(at, 2, "GC");
  return name;
}

CGBase& CGBase::SendMessage(int timeoutMs) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  // Before login every other request also starts the login; it is still sent.
  if (!isLoginMsg && !hooks.isLoginSuccess()) hooks.sendLoginMsg();
  // Drops a send only when `isStaicMsg` is set and the flag is still up; other requests may
  // overlap. The login above has been started by then, even for a dropped request.
  if (isStaicMsg && isSendingMsg()) return *this;
  // Stamped before BodyJson runs, since the body contains these three fields. A request object
  // sent again therefore carries the identity and time of the new send.
  userID = UserId();
  userType = UserStrategy();
  isSendingMsg(true);
  time = RedPacketEnvironment::Instance().currentTimeMillis();
  std::string url = hooks.serverUrl() + "/" + GetPath();
  // The transport is given shared ownership of the request. The lock is empty for an object not
  // held by a shared_ptr; that path runs the error action, which also lowers the flag raised
  // above.
  std::shared_ptr<CGBase> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("[RedPacket] request " + RequestClassName() + " was not made with make_shared; not sent");
    InvokeErrorAction();
    return *this;
  }
  RedPacketNetworkManager::Instance().SendMessage(self, url, GetReceiveType(), engine::JsonText(BodyJson()),
                                                  timeoutMs);
  return *this;
}

CGBase& CGBase::AddMessageEvent(ReplyHandler handler, bool canMulti) {
  // Registered by reply-class name, not by object, so requests of the same class register under
  // the same name.
  RedPacketHubHooks::Instance().addMessageEvent(GetReceiveType(), std::move(handler), canMulti);
  return *this;
}

CGBase& CGBase::AddErrorAction(std::function<void()> action) {
  errorAction = std::move(action);
  return *this;
}

void CGBase::InvokeErrorAction() {
  // The flag is lowered before the action runs, so the action may send this same request again
  // without it being dropped as in flight.
  isSendingMsg(false);
  if (errorAction) errorAction();
}

void CGBase::InvokeEndAction() { isSendingMsg(false); }

int64_t CGBase::UserId() { return ParseInt64(RedPacketPrefs::GetString(kPlayerId, "0"), "PlayerId"); }
void CGBase::UserId(int64_t id) { RedPacketPrefs::SetString(kPlayerId, std::to_string(id)); }
std::string CGBase::UserStrategy() { return RedPacketPrefs::GetString(kUserStrategy, ""); }
void CGBase::UserStrategy(const std::string& letter) { RedPacketPrefs::SetString(kUserStrategy, letter); }
std::string CGBase::PLAYER_TOKEN() { return RedPacketPrefs::GetString(kPlayerToken, ""); }
void CGBase::PLAYER_TOKEN(const std::string& token) { RedPacketPrefs::SetString(kPlayerToken, token); }
int CGBase::UserMaxPassNum() { return RedPacketPrefs::GetInt(kPassNum, 1); }
// Stores at least 1: 0 and -5 both become 1, matching the default the getter uses for a missing
// key.
void CGBase::UserMaxPassNum(int value) { RedPacketPrefs::SetInt(kPassNum, value < 2 ? 1 : value); }
int CGBase::PlayerMaxLevel() { return RedPacketPrefs::GetInt(kMaxLevel, 1); }
void CGBase::PlayerMaxLevel(int value) { RedPacketPrefs::SetInt(kMaxLevel, value < 2 ? 1 : value); }

std::string CGBase::PLAYER_MONEY_KEY() { return StoredIdText() + "PlayerMoney"; }
std::string CGBase::PLAYER_GOLD_KEY() { return StoredIdText() + "PlayerGold"; }
std::string CGBase::PLAYER_TOTAL_MONEY_KEY() { return StoredIdText() + "PlayerTotalMoney"; }

float CGBase::GetPlayerMoney() { return RedPacketPrefs::GetFloat(PLAYER_MONEY_KEY(), 0); }
void CGBase::SetPlayerMoney(float money) {
  RedPacketPrefs::SetFloat(PLAYER_MONEY_KEY(), money);
  // The hook runs after the store, so a listener that reads the balance back sees the new value.
  RedPacketHubHooks::Instance().onMoneyChange(money);
}
// Gold is kept as decimal text, which holds the full 64-bit range; money is kept as a float.
int64_t CGBase::GetPlayerGold() { return ParseInt64(RedPacketPrefs::GetString(PLAYER_GOLD_KEY(), "0"), "gold"); }
void CGBase::SetPlayerGold(int64_t gold) {
  RedPacketPrefs::SetString(PLAYER_GOLD_KEY(), std::to_string(gold));
  RedPacketHubHooks::Instance().onGoldChange(gold);
}
float CGBase::GetPlayerTotalMoney() { return RedPacketPrefs::GetFloat(PLAYER_TOTAL_MONEY_KEY(), 0); }
void CGBase::SetPlayerTotalMoney(float money) { RedPacketPrefs::SetFloat(PLAYER_TOTAL_MONEY_KEY(), money); }

}  // namespace quvi::cashRedPacket

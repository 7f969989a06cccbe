#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

// Base of every red-packet request. A request is made with std::make_shared,
// sent with SendMessage and answered by one reply record of the class named
// by GetReceiveType. The body holds "userID", "userType" and "time", then the
// subclass's own body fields in declared order.
class CGBase : public std::enable_shared_from_this<CGBase> {
 public:
  explicit CGBase(std::string path = "", bool isMultiPath = false);
  virtual ~CGBase() = default;

  std::string path;
  bool isMultiPath = false;
  int64_t userID = 0;
  bool isLoginMsg = false;
  std::string userType;
  int64_t time = 0;
  bool isStaicMsg = false;
  std::function<void()> errorAction;

  // Path behind the server address: `path`, behind the strategy prefix when
  // `isMultiPath` is set.
  virtual std::string GetPath();
  // The single-flight sending flag; per object unless a class keeps one for all.
  virtual bool isSendingMsg() const { return sendingMsg_; }
  virtual void isSendingMsg(bool value) { sendingMsg_ = value; }
  // Reply-class name: the request's full class name with "CG" turned into "GC".
  virtual std::string GetReceiveType() const;
  // Full class name of the request, e.g. "quvi.cashRedPacket.CGGamePass".
  virtual std::string RequestClassName() const = 0;
  // The body as JSON (written compact by SendMessage).
  virtual engine::json BodyJson() const = 0;

  // Stamps identity and time, then hands the body to the transport. A
  // single-flight request already in flight is dropped silently.
  CGBase& SendMessage(int timeoutMs);
  // Registers `handler` for the replies of this request's class.
  CGBase& AddMessageEvent(ReplyHandler handler, bool canMulti = false);
  // Typed form: the handler sees the reply record of class T.
  template <class T>
  CGBase& OnReply(std::function<void(T&)> handler, bool canMulti = false) {
    return AddMessageEvent(
        [handler = std::move(handler)](GCBase& reply) {
          if (T* typed = dynamic_cast<T*>(&reply)) handler(*typed);
        },
        canMulti);
  }
  CGBase& AddErrorAction(std::function<void()> action);
  // Called by the transport: after a failed send, and after a finished one.
  void InvokeErrorAction();
  void InvokeEndAction();

  std::string timestamp() const { return std::to_string(time); }
  bool IsLoginMsg() const { return isLoginMsg; }

  // Identity and balances in the preference store, read at every use.
  static int64_t UserId();
  static void UserId(int64_t id);
  static std::string UserStrategy();
  static void UserStrategy(const std::string& letter);
  static std::string PLAYER_TOKEN();
  static void PLAYER_TOKEN(const std::string& token);
  static int UserMaxPassNum();
  static void UserMaxPassNum(int value);
  static int PlayerMaxLevel();
  static void PlayerMaxLevel(int value);
  static float GetPlayerMoney();
  static void SetPlayerMoney(float money);
  static int64_t GetPlayerGold();
  static void SetPlayerGold(int64_t gold);
  static float GetPlayerTotalMoney();
  static void SetPlayerTotalMoney(float money);
  // Per-player keys: the stored id text (or "0") followed by the name.
  static std::string PLAYER_MONEY_KEY();
  static std::string PLAYER_GOLD_KEY();
  static std::string PLAYER_TOTAL_MONEY_KEY();

  // The strategy prefix of multi-path requests for a stored letter.
  static std::string StrategyPrefix(const std::string& letter);

  JSON_FIELDS_IN_CLASS(CGBase, void, userID, userType, time)

 private:
  bool sendingMsg_ = false;
};

// Declares the class name and body writer of a request class; the body fields
// follow the base class: REDPACKET_REQUEST(CGGamePass, CGBase, maxPassId, playerLevel)
#define REDPACKET_REQUEST(Class, Base, ...)                                                 \
  std::string RequestClassName() const override { return "quvi.cashRedPacket." #Class; } \
  ::engine::json BodyJson() const override { return ::engine::ToJson(*this); }            \
  JSON_FIELDS_IN_CLASS(Class, Base, __VA_ARGS__)

}  // namespace quvi::cashRedPacket

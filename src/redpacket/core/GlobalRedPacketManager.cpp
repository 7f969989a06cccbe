/*
 * Runs the red-packet feature as one hub component: it logs in, picks the strategy, keeps the
 * account and its countdowns, and opens windows. LoadConfig starts the register request;
 * ChoseStrategy stores the letter, ReceiveLoginMsg installs the account, and ReceiveInitModelMsg
 * brings the tables that badges and automatic windows wait for. Update runs delayed actions and
 * pumps replies, which reach the hub through weak handles. Level passes copy the reply into the
 * account first and then choose a reward window. Calls that come too early leave a flag, such as
 * isShow, and are replayed later.
 */
#include "redpacket/core/GlobalRedPacketManager.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "framework/ui/ResourcesMgr.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGBindWechat.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGInitModel.h"
#include "redpacket/core/CGLogin.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/CGRed5RedTrigger.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/Red4LuckPacketParams.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketListener.h"
#include "redpacket/core/RedPacketLocalTime.h"
#include "redpacket/core/RedPacketMoney.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/core/RedPacketRewardRouter.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/core/ReplyDispatcher.h"

namespace quvi::cashRedPacket {
namespace {

// Milliseconds, passed to every SendMessage call here.
constexpr int kTimeoutMs = 5000;

engine::Ref<GlobalRedPacketManager>& InstanceRef() {
  static engine::Ref<GlobalRedPacketManager> instance;
  return instance;
}

int64_t LocalNow() { return engine::Clock::Current().LocalNowMs(); }
std::string Letter() { return CGBase::UserStrategy(); }
RedPacketHubServices& Services() { return RedPacketHubServices::Instance(); }
RedPacketHubHooks& Hooks() { return RedPacketHubHooks::Instance(); }
RedPacketWindows& Windows() { return RedPacketWindows::Current(); }

std::string Fixed2(double value) {
  char text[64];
  // Always two decimals: 0.3 gives "0.30".
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The general number format: up to 15 significant digits, no trailing zeros.
std::string General(double value) {
  char text[64];
  // Fifteen digits hide binary rounding noise: 0.30000000000000004 prints as "0.3", and 5 prints
  // as "5".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string ReplaceFirst(std::string text, const std::string& placeholder, const std::string& value) {
  size_t at = text.find(placeholder);
  // Only the first hit is replaced; a text without the placeholder comes back unchanged.
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

int Badge(const std::string& kind) { return Hooks().getNumberBadge(kind); }
void SetBadge(const std::string& kind, int count) { Hooks().setNumberBadge(kind, count); }

// A handler of reply class T that reaches the hub through its weak handle.
template <class T>
ReplyHandler HubHandler(GlobalRedPacketManager* hub, void (GlobalRedPacketManager::*method)(T&)) {
  engine::Ref<GlobalRedPacketManager> self(hub);
  // A reply can arrive after the hub is gone or be of another class. In both cases it is dropped
  // without calling the method.
  return [self, method](GCBase& reply) {
    GlobalRedPacketManager* alive = self.get();
    T* typed = dynamic_cast<T*>(&reply);
    if (alive && typed) (alive->*method)(*typed);
  };
}

void OpenTips(const std::string& desc, const std::string& btn, std::function<void()> closeAction = {}) {
  Windows().Open("Red2TipsWindow", Red2TipsWindowParameterBase(desc, btn, std::move(closeAction)));
}

}  // namespace

// The hooks fields the hub fills, kept to give back when it goes.
struct GlobalRedPacketManager::SavedHooks {
  RedPacketHubHooks hooks;
};

// Optional callbacks for parts that are plugged in from elsewhere. An entry may be empty, so test
// it before calling.
GlobalRedPacketManager::LaterParts& GlobalRedPacketManager::laterParts() {
  static LaterParts parts;
  return parts;
}

GlobalRedPacketManager::GlobalRedPacketManager() = default;
GlobalRedPacketManager::~GlobalRedPacketManager() = default;

GlobalRedPacketManager* GlobalRedPacketManager::Instance() { return InstanceRef().get(); }

GlobalRedPacketManager* GlobalRedPacketManager::Init() {
  engine::GameObject* managers = engine::GameObject::Find("GameManagers");
  // Reuses the shared parent if it exists. Otherwise one is created with the persistent tag, and
  // the hub object becomes its child.
  if (!managers) {
    engine::Ref<engine::GameObject> created = engine::GameObject::Create("GameManagers");
    created->SetTag(std::string(engine::GameObject::kPersistentTag));
    managers = created.get();
  }
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("GlobalRedPacketManager", managers);
  return object->AddComponent<GlobalRedPacketManager>();
}

framework::FEvent<>& GlobalRedPacketManager::LoginDataEvent() {
  // The events here are function-local statics, so listeners can subscribe before a hub exists and
  // stay subscribed when the hub is replaced.
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GlobalRedPacketManager::GamePassCountChangeEvent() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GlobalRedPacketManager::DaKaProgressChangeEvent() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<>& GlobalRedPacketManager::RedPacketStateChangeEvent() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<std::string>& GlobalRedPacketManager::canCashTipsEvent() {
  static framework::FEvent<std::string> e;
  return e;
}
framework::FEvent<>& GlobalRedPacketManager::playerHeadIconChange() {
  static framework::FEvent<> e;
  return e;
}
framework::FEvent<int>& GlobalRedPacketManager::TaskTemplateRefresh() {
  static framework::FEvent<int> e;
  return e;
}
framework::FEvent<CountData*>& GlobalRedPacketManager::countEvent() {
  static framework::FEvent<CountData*> e;
  return e;
}
framework::FEvent<GuideType>& GlobalRedPacketManager::guideEvent() {
  static framework::FEvent<GuideType> e;
  return e;
}

// ---- life cycle ----

void GlobalRedPacketManager::Awake() {
  GlobalRedPacketManager* older = Instance();
  // Only one hub may be active: a newer one destroys the object of the older one and then takes
  // over the instance slot.
  if (older && older != this) engine::Destroy(older->gameObject());
  InstanceRef() = engine::Ref<GlobalRedPacketManager>(this);
  // Window layouts are the assets "UI/" + window class.
  framework::ResourcesMgr::GetInstance()->SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH);
  RegisterMessage("LoginCallback", [this](const std::string& text) { LoginCallback(text); });
  // The same object and method pair is used in OnDestroy to unsubscribe; both must stay equal for
  // the removal to match.
  countEvent().AddEventHandler({this, &GlobalRedPacketManager::RefreshCountData});
  countSubscribed_ = true;
  InstallHooks();
}

void GlobalRedPacketManager::OnDestroy() {
  if (countSubscribed_) countEvent().RemoveEventHandler({this, &GlobalRedPacketManager::RefreshCountData});
  countSubscribed_ = false;
  // The id is 0 when LoadConfig never registered an action, for example with red packets switched
  // off.
  if (openActionId_) Windows().RemoveOpenAction(openActionId_);
  openActionId_ = 0;
  // Countdown routines stop with the hub that hosts them.
  for (auto* record : {&redRainCountData, &cashLotteryData, &cashChanceData, &red388CountData, &red3100CountData,
                       &red3DownRedData, &Red4CanMultipleWelfareTimeData, &Red4NoMultipleWelfareTimeData,
                       &Red6EveryWeekCashData})
    if (*record) (*record)->Stop();
  for (auto& record : OpenPacketDatas) record->Stop();
  // A hub that has already been replaced must not clear the slot or put old hooks back, since both
  // then belong to its successor.
  if (Instance() == this) {
    InstanceRef() = nullptr;
    if (savedHooks_) {
      RedPacketHubHooks& h = Hooks();
      const RedPacketHubHooks& s = savedHooks_->hooks;
      // Fields are restored one by one, so hooks the hub never fills, such as the badge functions,
      // keep whatever was set meanwhile. A field newly assigned in InstallHooks needs a line here
      // too, or its lambda outlives the hub.
      h.isLoginSuccess = s.isLoginSuccess;
      h.sendLoginMsg = s.sendLoginMsg;
      h.sendInitModelMsg = s.sendInitModelMsg;
      h.raiseEvent = s.raiseEvent;
      h.openWindow = s.openWindow;
      h.closeWindow = s.closeWindow;
      h.isWindowOpen = s.isWindowOpen;
      h.run = s.run;
      h.trackEvent = s.trackEvent;
      h.delayUnscaled = s.delayUnscaled;
      h.serverUrl = s.serverUrl;
      h.applicationName = s.applicationName;
      h.sdkSupportUserType = s.sdkSupportUserType;
      h.moneyToGoldRate = s.moneyToGoldRate;
      h.isNeedTriggerRed = s.isNeedTriggerRed;
      h.red5AutoOpenPacket = s.red5AutoOpenPacket;
      h.red3100WindowIsOpen = s.red3100WindowIsOpen;
      h.dTenSignCanCash = s.dTenSignCanCash;
      h.onMoneyChange = s.onMoneyChange;
      h.onGoldChange = s.onGoldChange;
    }
  }
  savedHooks_.reset();
}

void GlobalRedPacketManager::InstallHooks() {
  RedPacketHubHooks& h = Hooks();
  // The copy has to be taken before the first assignment below, or the hub would save its own
  // lambdas.
  savedHooks_ = std::make_unique<SavedHooks>(SavedHooks{h});
  engine::Ref<GlobalRedPacketManager> self(this);
  // The lambdas that need the hub capture the handle and test it on each call, so a call after the
  // hub is gone gives false or does nothing.
  h.isLoginSuccess = [self] { return self && self->isLoginSuccess; };
  h.sendLoginMsg = [self] {
    if (self) self->SendLoginMsg();
  };
  h.sendInitModelMsg = [self] {
    if (self) self->SendInitModelMsg();
  };
  h.serverUrl = [] { return RedPacketGlobalConfig::serverUrl; };
  h.applicationName = [] { return RedPacketGlobalConfig::ApplicationName(); };
  h.sdkSupportUserType = [] { return RedPacketGlobalConfig::SDKSupportUserType; };
  h.moneyToGoldRate = [] { return RedPacketGlobalConfig::moneyToGoldRate; };
  h.isNeedTriggerRed = [] { return RedPacketGlobalConfig::IsNeedTriggerRed; };
  h.red5AutoOpenPacket = [] { return RedPacketGlobalConfig::red5AutoOpenPacket; };
  h.red3100WindowIsOpen = [] { return RedPacketGlobalConfig::Red3100WindowIsOpen(); };
  h.dTenSignCanCash = [self] { return self && self->DTenSignCanCash; };
  h.onMoneyChange = [](float) { RedPacketGlobalConfig::OnMoneyChange(); };
  h.onGoldChange = [](int64_t) { RedPacketGlobalConfig::OnGoldChange(); };
  // The former handler is kept and gets every event name not known here, so names such as
  // "CashNumChange" still reach it.
  auto previousRaise = h.raiseEvent;
  h.raiseEvent = [previousRaise](const std::string& event) {
    if (event == "RedPacketStateChangeEvent")
      RedPacketStateChangeEvent().BroadCastEvent();
    else if (event == "DaKaProgressChangeEvent")
      DaKaProgressChangeEvent().BroadCastEvent();
    else if (event == "GamePassCountChangeEvent")
      GamePassCountChangeEvent().BroadCastEvent();
    else if (previousRaise)
      previousRaise(event);
  };
  h.openWindow = [](const std::string& window, const std::any& parameter) { Windows().Open(window, parameter); };
  h.closeWindow = [](const std::string& window) { Windows().Close(window); };
  h.isWindowOpen = [](const std::string& window) { return Windows().IsOpen(window); };
  auto previousRun = h.run;
  // Connects action names run by the account's setters to hub methods. The arguments are ignored
  // for those, because the methods read the account. With the hub gone, its actions fall through
  // to the previous handler, as unknown names do.
  h.run = [self, previousRun](const std::string& action, const std::any& argument) {
    GlobalRedPacketManager* hub = self.get();
    if (hub && action == "CheckADTips") {
      hub->CheckADTips();
    } else if (hub && action == "RefreshSingleABadge") {
      hub->Refresh88PlaneRedPoint();
    } else if (hub && action == "RefreshSingleBBadge") {
      hub->Refresh100PlaneRedPoint();
    } else if (hub && action == "RestartDownTimeRed") {
      hub->InitRed3DownRedData();
    } else if (action == "OpenVerifyCodeView") {
      Services().openCaptcha();
    } else if (previousRun) {
      previousRun(action, argument);
    }
  };
  h.trackEvent = [](const std::string& name, const std::map<std::string, std::string>& params) {
    Services().trackEvent(name, params);
  };
  h.delayUnscaled = [self](float seconds, std::function<void()> action) {
    if (self) self->DelayUnscaled(seconds, std::move(action));
  };
}

void GlobalRedPacketManager::DelayUnscaled(float seconds, std::function<void()> action) {
  if (!action) return;
  // Stores the due moment on the unscaled clock, so a changed game speed does not stretch the
  // wait. A negative delay counts as 0 and runs in a later Update.
  delays_.emplace_back(engine::Time::unscaledTime() + std::max(0.0f, seconds), std::move(action));
}

void GlobalRedPacketManager::Update() {
  if (!delays_.empty()) {
    const double now = engine::Time::unscaledTime();
    // Due actions are moved out before any of them runs. An action may itself call DelayUnscaled,
    // which would change delays_ in the middle of the walk.
    std::vector<std::function<void()>> due;
    for (auto it = delays_.begin(); it != delays_.end();) {
      // The tiny tolerance lets an action run in the frame that meets its time, despite rounding.
      if (it->first <= now + 1e-6) {
        due.push_back(std::move(it->second));
        it = delays_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& action : due) action();
  }
  // Delayed actions run even before LoadConfig has switched the hub on; the ad timer and the
  // replies do not.
  if (!isInit) return;
  imageInterstitial.Advance(engine::Time::deltaTime(), Services().adGatewayExists(), Services().isShowingInterstitial());
  // One dispatch call per frame spreads a burst of replies over several frames, so replies are not
  // handled in the frame they arrive in.
  PumpOne();
}

bool GlobalRedPacketManager::PumpOne() {
  ReplyDispatcher& dispatcher = ReplyDispatcher::Instance();
  // Copied at every call, so a changed debug setting takes effect with the next message.
  dispatcher.debugLog = RedPacketGlobalConfig::isDebug();
  return dispatcher.DispatchOne(RedPacketNetworkManager::messsageBuffer());
}

void GlobalRedPacketManager::AddMessageEvent(const std::string& receiveType, ReplyHandler handler, bool canMulti) {
  ReplyDispatcher::Instance().AddMessageEvent(receiveType, std::move(handler), canMulti);
}

void GlobalRedPacketManager::RemoveMessageEvent(const std::string& msgType) {
  ReplyDispatcher::Instance().RemoveMessageEvent(msgType);
}

void GlobalRedPacketManager::OpenWindow(const std::string& windowClass, const std::any& parameter) {
  Windows().Open(windowClass, parameter);
}

// ---- start and login ----

void GlobalRedPacketManager::LoadConfig(RedPacketListener* listener) {
  redPacketListener = listener;
  // The listener is stored even when the feature is off, but isInit stays false, so Update pumps
  // no replies.
  if (!listener || !listener->GetRedPacketConfig().isOpenRedEnvelope) {
    engine::Debug::Log("[RedPacket] red packets are switched off; the hub stays idle");
    return;
  }
  isInit = true;
  engine::Ref<GlobalRedPacketManager> self(this);
  // Guards against a second registration when LoadConfig is called again.
  if (!openActionId_)
    openActionId_ = Windows().AddOpenAction([self](const std::string& window) {
      if (self) self->CheckShowCPImage(window);
    });
  // Logs in at once unless already logged in. A player without an id, where WeChat login is
  // forced, waits for LoginCallback to send the register request instead.
  if (!isLoginSuccess && (CGBase::UserId() != 0 || !listener->GetRedPacketConfig().isForceWechatLogin)) SendLoginMsg();
}

bool GlobalRedPacketManager::isOldPacketPlayer() {
  const std::string letter = CGBase::UserStrategy();
  // An id without a letter marks a player stored before strategies were assigned; such a player is
  // treated as strategy A.
  return (letter.empty() && CGBase::UserId() != 0) || letter == "A";
}

void GlobalRedPacketManager::SendLoginMsg() {
  // Fixes the letter before the request is built, so an old player registers as strategy A.
  if (isOldPacketPlayer()) CGBase::UserStrategy("A");
  auto request = std::make_shared<CGRegister>("");
  request->AddMessageEvent(HubHandler<GCRegister>(this, &GlobalRedPacketManager::ChoseStrategy));
  request->SendMessage(kTimeoutMs);
}

void GlobalRedPacketManager::RetryLogin(std::function<void()> resend) {
  // When only a WeChat login can help, resending would fail forever, so the listener is told
  // instead. Otherwise the resend runs after one second.
  if (NeedWeChatLogin()) {
    if (redPacketListener) redPacketListener->WeChatLoginFail();
    return;
  }
  DelayUnscaled(1.0f, std::move(resend));
}

void GlobalRedPacketManager::OnNetworkError(const std::shared_ptr<CGBase>& request) {
  RedPacketGlobalConfig::ShowTips("网络连接失败!");
  // Every failed request shows the tip, but only login requests are sent again; others are left to
  // their own error actions.
  if (!request || !request->IsLoginMsg()) return;
  engine::Debug::LogWarning("[RedPacket] login request failed; sending it again in 1 s");
  // The captured shared pointer keeps the request alive through the wait, and the same object is
  // sent again.
  RetryLogin([request] { request->SendMessage(kTimeoutMs); });
}

void GlobalRedPacketManager::ChoseStrategy(GCRegister& reply) {
  // A copy is stored because the later steps, InitStrategy and the indulgeState checks before
  // level passes, read the reply long after this handler returns.
  GCRegister::Instance() = std::make_shared<GCRegister>(reply);
  // A refusal text ends the login here: isLoginSuccess stays false, and closing the dialog quits
  // the application.
  if (!reply.failTips.empty()) {
    OpenTips(reply.failTips, "确定", [] { Services().quitApplication(); });
    return;
  }
  const std::string& letter = reply.userType;
  // These letters carry a GCNewLogin account. Strategy A brings a GCLogin instead, so a missing
  // account is no failure for it.
  const bool accountLetter = letter == "B" || letter == "C" || letter == "D" || letter == "E" || letter == "F";
  // An account that does not parse is a failed login: retried like one, never
  // left logged in without an account.
  if (accountLetter && !reply.gcNewLoginData()) {
    engine::Debug::LogError("[RedPacket] register reply carries no readable account; login failed");
    RedPacketGlobalConfig::ShowTips("网络连接失败!");
    engine::Ref<GlobalRedPacketManager> self(this);
    RetryLogin([self] {
      if (self) self->SendLoginMsg();
    });
    return;
  }
  CheckADTips();
  if (reply.indulgeState) RedPacketGlobalConfig::HandleFangChenMi();
  // Set before InitStrategy, because a pending Show() is replayed in there and would otherwise
  // only mark itself pending again.
  isLoginSuccess = true;
  // The letter must also be stored before InitStrategy: account balances, badges and window
  // choices all ask CGBase for it.
  CGBase::UserStrategy(letter);
  engine::Debug::Log("[RedPacket] strategy " + letter);
  Services().userSet({{"userType", letter}, {"subUserType", reply.sub_user_type}});
  RedPacketPrefs::SetString("Red_User_Type", letter);
  RedPacketPrefs::SetString("Red_Sub_User_Type", reply.sub_user_type);
  InitStrategy();
}

void GlobalRedPacketManager::InitStrategy() {
  std::shared_ptr<GCRegister> reply = GCRegister::Instance();
  if (!reply) return;
  const std::string& letter = reply->userType;
  if (letter == "B" || letter == "C" || letter == "D" || letter == "E" || letter == "F") {
    // Works from the stored reply. For strategies B to F the path goes on in ReceiveLoginMsg; a
    // letter outside A to F does nothing here.
    if (std::shared_ptr<GCNewLogin> account = reply->gcNewLoginData()) ReceiveLoginMsg(account);
    return;
  }
  if (letter == "A") {
    std::shared_ptr<GCLogin> login = reply->gcLoginData();
    if (!login) return;
    LaterParts& later = laterParts();
    // Without the overlay callback the strategy-A login is not installed either, so
    // GCLogin::Instance() stays as it was.
    if (!later.initStrategyAOverlay) {
      engine::Debug::Log("[RedPacket] strategy-A overlay is not built yet; skipped");
      return;
    }
    GCLogin::Instance() = login;
    later.initStrategyAOverlay(redPacketListener, login);
  }
}

void GlobalRedPacketManager::ReceiveLoginMsg(std::shared_ptr<GCNewLogin> account) {
  if (!account) return;
  // The hub's pointer and the global slot are set to the same object, before anything below reads
  // the account through either of them.
  gcNewLogin = account;
  GCNewLogin::SetCurrent(account);
  account->RefreshData();
  CGBase::UserId(account->id);
  CGBase::PLAYER_TOKEN(account->token);
  CGBase::UserMaxPassNum(account->maxPassId);
  // Tables are requested only if none are loaded, or after a WeChat binding has switched the
  // account. The five-second limit in SendInitModelMsg still applies.
  if (!GCInitModel::isLoadSuccess() || isRelogin) SendInitModelMsg();
  engine::Debug::Log("[RedPacket] player id " + std::to_string(account->id));
  // The countdowns start from the seconds in the new account; these two start only when the
  // account has something to count.
  if (account->cashChanceData) InitCashChanceData();
  if (account->surplusCashDrawTime > 0) InitCashLotteryData();
  InitRed4CanMultipleWelfareTimeData();
  InitRed4NoMultipleWelfareTimeData();
  // Passing nullptr only skips the caller's callback; the event and the listener are still
  // notified.
  RefreshHeadIcon(nullptr);
  LoginDataEvent().BroadCastEvent();
  if (isRelogin) RedPacketGlobalConfig::ReLogin();
  if (redPacketListener) redPacketListener->onInitSuccess(account.get());
  // Replays a Show() that came before the login.
  if (isShow) Show();
  // Sets the balance to itself in order to copy it to CGBase and tell the listeners, since the
  // JSON parse did neither.
  account->SetCurrentMoney(account->currentMoney, true);
  Hooks().run("RefreshCanCashList", std::any());
  Windows().RefreshAllData();
  // Adds the current moment badge to the server's count and so refreshes "AllTask".
  account->SetRedPoint(account->redPoint);
}

void GlobalRedPacketManager::SendInitModelMsg() {
  const int64_t now = LocalNow();
  // At most one request per five seconds: after one at 10000 ms, a call at 15000 is dropped and
  // one at 15001 goes out. INT64_MIN means never sent and is tested first, because subtracting it
  // would overflow.
  if (lastSendInitModelTime != INT64_MIN && now - lastSendInitModelTime <= 5000) return;
  auto request = std::make_shared<CGInitModel>();
  request->AddMessageEvent(HubHandler<GCInitModel>(this, &GlobalRedPacketManager::ReceiveInitModelMsg));
  lastSendInitModelTime = now;
  request->SendMessage(kTimeoutMs);
  // Moment rows are fetched along with the tables and fall under the same limit, since the early
  // return skips both.
  RequestMomentInfo();
}

void GlobalRedPacketManager::ReceiveInitModelMsg(GCInitModel& tables) {
  GCInitModel::gcInitModel(std::make_shared<GCInitModel>(tables));
  // Must be set before LoginSuccessHandle, because ShowAutoWindow refuses to open anything until
  // it is true.
  isInitModels = true;
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  if (tables.singleADraw) {
    // The count does not change; the setter is called for its hook, which recomputes a badge that
    // depends on the draw limit in the tables just stored.
    if (account) account->SetSingleASurplusCount(account->singleASurplusCount);
    InitRed388CountData();
    // Started only when the account carries a readable record, in the same branch as the 88
    // countdown.
    if (account && account->DownTimeRed()) InitRed3DownRedData();
  }
  if (tables.singleBDraw) {
    if (account) account->SetSingleBSurplusCount(account->singleBSurplusCount);
    InitRed3100CountData();
  }
  InitRed6EveryWeekCashTimeData();
  Hooks().run("RefreshCanCashList", std::any());
  LoginSuccessHandle();
  if (isShow) Show();
  // After a WeChat binding the tables arrive a second time; the automatic windows are not opened
  // again then.
  if (!isRelogin) HandleAutoOpenWindow();
}

void GlobalRedPacketManager::LoginSuccessHandle() {
  isLoginSuccess = true;
  LoginDataEvent().BroadCastEvent();
  // Badges computed at login lacked the tables, so they are computed once more now that the rows
  // are there.
  if (gcNewLogin) gcNewLogin->RefreshData();
  // Replays an automatic window that was asked for before login or tables were ready.
  if (isShowAutoWindow) ShowAutoWindow();
}

// ---- main-screen entry ----

void GlobalRedPacketManager::Show() {
  // Too early: the wish is remembered, and ReceiveLoginMsg or ReceiveInitModelMsg calls Show()
  // again.
  if (!isLoginSuccess) {
    isShow = true;
    return;
  }
  // Cleared before the window is opened, so one wish is served once.
  isShow = false;
  const std::string letter = Letter();
  LaterParts& later = laterParts();
  if (letter == "B" || letter == "C" || letter == "D") {
    ShowAutoWindow();
  } else if (letter == "A") {
    if (later.showStrategyAOverlay) {
      later.showStrategyAOverlay(true);
      // The overlay gets the stored login again after being shown, so it has current data even if
      // it was first set up while hidden.
      if (later.initStrategyAOverlay && GCLogin::Instance())
        later.initStrategyAOverlay(redPacketListener, GCLogin::Instance());
    } else {
      engine::Debug::Log("[RedPacket] strategy-A overlay is not built yet; skipped");
    }
  } else if (letter == "F") {
    if (later.showRedEnvelopePanel)
      later.showRedEnvelopePanel();
    else
      engine::Debug::Log("[RedPacket] the game's red-envelope panel is not built yet; skipped");
  }
}

void GlobalRedPacketManager::ShowAutoWindow() {
  // Remembered even when the checks below fail, so that LoginSuccessHandle can try again.
  // HideAutoWindow takes the wish back.
  isShowAutoWindow = true;
  // All three are needed: the feature is open, the player is logged in, and the tables are loaded.
  if (!RedPacketGlobalConfig::isOpenSDK() || !isLoginSuccess || !isInitModels) return;
  const std::string letter = Letter();
  if (letter == "B") {
    // The flag limits the goal window to the first time; returning to the main screen opens only
    // the automatic window.
    if (!isLoginShowGoalTips) {
      isLoginShowGoalTips = true;
      ShowGoalTipsWindow();
    }
    OpenWindow("Red2AutoWindow", std::any());
  } else if (letter == "C") {
    OpenWindow("Red3AutoWindow", std::any());
  } else if (letter == "D") {
    OpenWindow("Red4AutoWindow", std::any());
  }
}

void GlobalRedPacketManager::Hide() {
  // Also cancels a Show() that is still waiting for the login.
  isShow = false;
  const std::string letter = Letter();
  if (letter == "B" || letter == "C") {
    HideAutoWindow();
  } else if (letter == "A" && laterParts().showStrategyAOverlay) {
    laterParts().showStrategyAOverlay(false);
  }
}

void GlobalRedPacketManager::HideAutoWindow() {
  // Without this, LoginSuccessHandle would open the window again when the tables arrive after the
  // screen was left.
  isShowAutoWindow = false;
  const std::string letter = Letter();
  if (letter == "B") Windows().Close("Red2AutoWindow");
  if (letter == "C") Windows().Close("Red3AutoWindow");
  if (letter == "D") Windows().Close("Red4AutoWindow");
}

void GlobalRedPacketManager::ShowGoalTipsWindow() { OpenWindow("Red2GoalTipWindow", std::any()); }

void GlobalRedPacketManager::HandleAutoOpenWindow() {
  // The very first run only leaves a mark in the preferences and opens nothing; from the next
  // start on, the windows below may appear.
  if (RedPacketPrefs::GetInt("RedPacketNewPlayer", 0) == 0) {
    RedPacketPrefs::SetInt("RedPacketNewPlayer", 1);
    return;
  }
  const std::string letter = Letter();
  if (letter == "D") {
    // Reads the badge that LoginSuccessHandle has just refreshed, so the sign window opens only
    // while a sign or a sign reward is open.
    if (Badge("Red4Sign") > 0) OpenWindow("Red4SignWindow", std::any());
  } else if (letter == "F") {
    // Both windows can be due at once, so they go into a queue: the piggy bank first, then the
    // sign packet.
    std::vector<RedPacketWindows::Entry> entries;
    if (gcNewLogin && gcNewLogin->canGetExtraTicket) entries.emplace_back("Red6PiggyBankWindow", std::any());
    if (gcNewLogin && !gcNewLogin->hadSign)
      entries.emplace_back("Red6RequestRedPacketWindow",
                           Red6RequestRedPacketParameter{Red6DividentType::Sign, 0, nullptr});
    if (!entries.empty()) Windows().OpenQueue(std::move(entries));
  }
}

// ---- forced WeChat login ----

bool GlobalRedPacketManager::NeedWeChatLogin() {
  if (!redPacketListener) {
    engine::Debug::LogError("??");
    return false;
  }
  RedPacketConfig config = redPacketListener->GetRedPacketConfig();
  // All three must hold: red packets on, WeChat login forced, and no user id yet. As soon as an id
  // exists, login works without WeChat.
  return config.isOpenRedEnvelope && config.isForceWechatLogin && CGBase::UserId() == 0;
}

bool GlobalRedPacketManager::ForceWeChatLogin(std::function<void()> failCallBack) {
  const int64_t now = LocalNow();
  // Calls within one second of the last accepted one return false and do not replace the stored
  // callback. After one at 10000 ms, 10999 is refused and 11000 accepted.
  if (lastWechatLoginTime != INT64_MIN && now - lastWechatLoginTime < 1000) return false;
  // Stored before the login starts, because LoginCallback reads it when the outcome arrives.
  forceLoginFailCallBack = std::move(failCallBack);
  lastWechatLoginTime = now;
  DataTracking("ForceWeChatLogin");
  if (Services().isWeChatInstalled()) {
    Services().weChatLogin("pxrn");
  } else {
    OpenTips("请先安装微信", "");
    // Without WeChat no login callback will ever arrive, so the failure is reported at once. The
    // method still returns true, since the attempt was handled.
    if (forceLoginFailCallBack) forceLoginFailCallBack();
  }
  return true;
}

void GlobalRedPacketManager::LoginCallback(const std::string& result) {
  // An account that is already bound ignores late or repeated results.
  if (gcNewLogin && !gcNewLogin->openId.empty()) return;
  // The result is one text for both outcomes: these two exact messages mean refused and cancelled,
  // and anything else is taken as the authorization code.
  if (result != "用户拒绝授权" && result != "用户取消授权") {
    const std::string& code = result;
    Windows().Close("Red2BindWXWindow");
    engine::Debug::Log("微信登录,用户已授权:" + MaskSecret(code));
    // With a login in place the code binds WeChat to the present account; without one it goes into
    // the register request and becomes the login itself.
    if (isLoginSuccess) {
      auto request = std::make_shared<CGBindWechat>(code);
      request->AddMessageEvent(HubHandler<GCBindWechat>(this, &GlobalRedPacketManager::OnBindWechat));
      request->SendMessage(kTimeoutMs);
    } else {
      auto request = std::make_shared<CGRegister>(code);
      request->AddMessageEvent(HubHandler<GCRegister>(this, &GlobalRedPacketManager::ChoseStrategy));
      engine::Ref<GlobalRedPacketManager> self(this);
      // Tells the caller of ForceWeChatLogin that the register request failed, through the same
      // callback that a refusal uses.
      request->AddErrorAction([self] {
        if (self && self->forceLoginFailCallBack) self->forceLoginFailCallBack();
      });
      request->SendMessage(kTimeoutMs);
    }
    DataTracking("WechatLoginSuccess");
    return;
  }
  engine::Debug::Log("微信登录," + result);
  OpenTips("微信绑定失败", "");
  DataTracking("WechatLogin Fail");
  if (forceLoginFailCallBack) forceLoginFailCallBack();
}

void GlobalRedPacketManager::OnBindWechat(GCBindWechat& reply) {
  if (gcNewLogin) gcNewLogin->bindIcon = reply.bindIcon;
  // Makes the coming login fetch the tables again and report a relogin, and keeps the automatic
  // windows from opening a second time.
  isRelogin = true;
  // The id from the binding reply replaces the present one before the register request is sent, so
  // the player continues on that account.
  CGBase::UserId(reply.oldUserId);
  SendLoginMsg();
}

// ---- level passes ----

void GlobalRedPacketManager::SendGamePass(int maxPassId, int playerLevel, std::function<void()> msgFailAction) {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  // With the flag from the register reply set, the level pass is not sent at all and msgFailAction
  // is not called; the limit notice is shown instead.
  if (reg && reg->indulgeState) {
    RedPacketGlobalConfig::HandleFangChenMi();
    return;
  }
  auto request = std::make_shared<CGGamePass>(maxPassId, playerLevel);
  request->AddMessageEvent(HubHandler<GCGamePass>(this, &GlobalRedPacketManager::ReceiveGamePass));
  request->AddErrorAction(std::move(msgFailAction));
  request->SendMessage(kTimeoutMs);
}

void GlobalRedPacketManager::SendDUserLuckGamePass(int maxPassId, int playerLevel, std::function<void()> closeAction,
                                                   std::function<void()> msgFailAction) {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  if (reg && reg->indulgeState) {
    RedPacketGlobalConfig::HandleFangChenMi();
    return;
  }
  // With the luck packet switched on, strategy D opens a window first and hands it the pass data
  // and both callbacks; no pass request is sent from here in that case. Every other player goes
  // straight to SendGamePass.
  if (Letter() == "D" && RedPacketGlobalConfig::redPacketConfig().red4_OpenLuckRed) {
    OpenWindow("Red4LuckPacketWindow",
               Red4LuckPacketParams(maxPassId, playerLevel, std::move(closeAction), std::move(msgFailAction)));
    return;
  }
  SendGamePass(maxPassId, playerLevel, std::move(msgFailAction));
}

void GlobalRedPacketManager::ReceiveGamePass(GCGamePass& reply) {
  if (reply.needCaptcha) Services().openCaptcha();
  // Result 2 ends the handling before anything is copied, so the account, the badges and the
  // windows stay as they were. Only the captcha can still open.
  if (reply.result == 2) return;
  if (reply.indulgeState) {
    RedPacketGlobalConfig::HandleFangChenMi();
    return;
  }
  // Has to run before the rest: it copies the reply into the account and sets closeAction, and
  // both are used below.
  RefreshGameInfo(reply);
  const std::string letter = Letter();
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  // A running cash lottery takes precedence over the withdrawal list, so one reply moves at most
  // one of the two states from 0 to 1.
  if (account && account->surplusCashDrawTime > 0) {
    InitCashLotteryData();
    if (haveExchangeCashState == 0) haveExchangeCashState = 1;
  } else if (!canCashList.empty() && haveCanCashListState == 0) {
    haveCanCashListState = 1;
    // A strategy F player who has cashed before is put back to 0, so the first-withdrawal guide
    // below is not started.
    if (letter == "F" && account && account->totalCashCount != 0) haveCanCashListState = 0;
  }
  // State 1 means the guide is due but not shown. If the router says no, the state stays 1 and the
  // next pass asks again; showing the guide sets it to 2.
  if (haveCanCashListState == 1 && RedPacketRewardRouter::GuideOnClose(letter, reply.totalCashDrawCount)) {
    engine::Ref<GlobalRedPacketManager> self(this);
    // The earlier action is wrapped, not replaced: the ad and the strategy D window check still
    // run, and the guide follows them.
    std::function<void()> previous = closeAction;
    closeAction = [previous, self] {
      if (previous) previous();
      if (self) self->ShowGuideCashTipsWindow();
    };
  }
  RedPacketGlobalConfig::OnGamePassOpen(reply.result != 0);
  // Bonus type 1 pays gold, other types pay money; both travel on as a double.
  const double amount = reply.bonusType == 1 ? double(reply.gold) : reply.redMoney;
  // The account's count was refreshed from this reply above; the reply itself is the fallback when
  // there is no account.
  const int totalPassCount = account ? account->totalPassCount : reply.totalPassCount;
  switch (RedPacketRewardRouter::GamePassDisplay(letter, totalPassCount, reply.result, amount)) {
    case RedPacketRewardRouter::PassDisplay::FirstReward: {
      const std::string need = account ? std::to_string(account->needPassForExchangeCash) : "0";
      std::string desc = "<size=50>获得现金奖励<color=#E9FC44>" + General(amount) + "</color>元</size>\n\n" +
                         ReplaceFirst(RedPacketGlobalConfig::CashChanceTips, "{0}",
                                      "<color=#E9FC44>" + need + "</color>");
      OpenWindow("Red2FirstRewardWindow",
                 Red2TipsWindowParameterBase(desc, RedPacketGlobalConfig::FirstGetRewardTips, nullptr));
      break;
    }
    case RedPacketRewardRouter::PassDisplay::RewardWindow:
      // Windows that would lie under the reward are closed first, so the new one does not stack on
      // them.
      for (const std::string& window : RedPacketRewardRouter::RewardWindowsToClose()) Windows().Close(window);
      // Passes a copy of closeAction, so the reward window keeps its own action even if a later
      // reply sets a new one.
      ShowGetRedPacketReward(amount, reply.bonusType, DoubleRewardType::GamePass, reply.nextMultipleRed,
                             closeAction, false);
      break;
    case RedPacketRewardRouter::PassDisplay::None:
      // Nothing is shown here, but the old windows still go away, except on the first pass of
      // strategy B, where they stay.
      if (!(letter == "B" && totalPassCount == 1))
        for (const std::string& window : RedPacketRewardRouter::RewardWindowsToClose()) Windows().Close(window);
      break;
  }
  GamePassCountChangeEvent().BroadCastEvent();
  // For strategy F, result 1 opens the request window for a level packet, independent of the
  // display chosen above.
  if (letter == "F" && reply.result == 1) {
    OpenWindow("Red6RequestRedPacketWindow", Red6RequestRedPacketParameter{Red6DividentType::Level, 0, nullptr});
    if (laterParts().addRed6Bubble) laterParts().addRed6Bubble();
  }
}

void GlobalRedPacketManager::RefreshGameInfo(GCGamePass& reply) {
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  if (!account) {
    engine::Debug::LogWarning("[RedPacket] level-pass reply without an account; nothing copied");
    return;
  }
  LaterParts& later = laterParts();
  // An absent callback counts as closed: the remaining draw time is then not copied and no
  // countdown starts.
  if (later.red388IsOpen && later.red388IsOpen()) {
    account->singleADrawRemainTime = reply.singleADrawRemainTime;
    // Same count as before; the setter is called only so that its hook recomputes the badge.
    account->SetSingleASurplusCount(account->singleASurplusCount);
    InitRed388CountData();
  }
  if (RedPacketGlobalConfig::Red3100WindowIsOpen()) {
    account->singleBDrawRemainTime = reply.singleBDrawRemainTime;
    account->SetSingleBSurplusCount(account->singleBSurplusCount);
    InitRed3100CountData();
  }
  engine::Ref<GlobalRedPacketManager> self(this);
  // Copied out because the reply may be gone by the time the reward window closes and the action
  // runs.
  const int hadAdShow = reply.hadAdShow;
  closeAction = [self, hadAdShow] {
    if (!self) return;
    self->ShowAD(hadAdShow);
    // Tested a second time, because showing the ad may run code that destroys the hub.
    if (self) self->CheckGamePassOpenWindow();
  };
  account->SetHadBubbleRed(reply.hadBubbleRed);
  account->SetHadBubbleBox(reply.hadBoxRed);
  account->SetRedPoint(reply.redPoint);
  account->SetTotalPassCount(reply.totalPassCount);
  account->todayPassCount = reply.todayPassCount;
  account->hadClock = reply.hadClock;
  account->clockedCashIdList = reply.clockedCashIdList;
  account->cumulateClock = reply.cumulateClock;
  account->increaseCashNeedPass = reply.increaseCashNeedPass;
  account->hadPassForIncreaseCash = reply.hadPassForIncreaseCash;
  account->needPassForExchangeCash = reply.needPassForExchangeCash;
  account->totalCashDrawCount = reply.totalCashDrawCount;
  const std::string letter = Letter();
  // Only strategy B takes the lottery time from this reply; other letters keep counting down the
  // value they have.
  if (letter == "B") account->surplusCashDrawTime = reply.surplusCashDrawTime;
  // The balance is always stored and copied to CGBase, but only strategy B announces it here.
  account->SetCurrentMoney(reply.currentMoney, letter == "B");
  // The gold balance is taken only from a reply that paid gold; after a money reward the old value
  // stays.
  if (reply.bonusType == 1) account->SetCurrentGold(reply.currentGold, false);
  if (letter == "F") account->RefreshRed6RedPoint();
  // Runs after the new balance is stored, so a list worked out from it is up to date when
  // ReceiveGamePass looks at canCashList.
  Hooks().run("RefreshCanCashList", std::any());
}

void GlobalRedPacketManager::ShowGetRedPacketReward(double money, int bonusType, DoubleRewardType doubleRewardType,
                                                    double extraMoney, std::function<void()> closeAction,
                                                    bool isShowNative) {
  const std::string letter = CGBase::UserStrategy();
  const std::string window = RedPacketRewardRouter::RewardWindow(letter, doubleRewardType);
  // The router picks the window and also which record goes with it. The two must agree, since the
  // window takes the record out by its exact type; the Red3 record adds the extra money and the
  // native ad flag.
  if (RedPacketRewardRouter::UsesRed3Params(letter)) {
    Windows().Open(window, Red3GetRedPacketRewardParams{money, bonusType, extraMoney, isShowNative,
                                                        doubleRewardType, std::move(closeAction)});
  } else {
    Windows().Open(window, Red2GetCashRewardParams{money, bonusType, doubleRewardType, std::move(closeAction)});
  }
}

void GlobalRedPacketManager::ShowAD(int hadAdShow) {
  using Router = RedPacketRewardRouter;
  if (hadAdShow == 2) engine::Debug::Log("服务器播放插屏");
  if (hadAdShow == 1) engine::Debug::Log("服务器播放激励");
  // The code is 2 for an interstitial and 1 for a reward video. Whether a video can be shown is
  // asked only for code 1; the router gets false for all others.
  const Router::ServerAd ad =
      Router::ServerAdFor(hadAdShow, hadAdShow == 1 && Services().canShowRewardAd(true));
  switch (ad) {
    case Router::ServerAd::Interstitial:
    // Stands in for a video; it shares the interstitial path but has its own position, taken from
    // the same value.
    case Router::ServerAd::InterstitialInsteadOfVideo:
      RedPacketGlobalConfig::ShowInterstitialAD(Router::ServerAdPosition(ad), nullptr);
      break;
    case Router::ServerAd::RewardVideo: {
      Services().nativeToast("观看视频即可获得翻倍奖励", 0);
      auto listener = std::make_shared<ads::AdShowListener>();
      // The doubled reward is requested when the video closes. The handler captures nothing, so it
      // works even if the hub is gone by then.
      listener->onCloseListener = [](const std::string&, const ads::AdInfo*) {
        auto request = std::make_shared<CGDoubleReward>(DoubleRewardType::AD);
        request->OnReply<GCDoubleReward>([](GCDoubleReward& reward) {
          const bool gold = reward.bonusType == 1;
          const double amount = gold ? double(reward.gold) : reward.redMoney;
          // Written as a negated comparison, so zero, negative and NaN amounts all end here
          // without a window.
          if (!(amount > 0)) return;
          // Gold is shown as a whole number, money with two decimals: 50 gold reads "+50", 0.5
          // money reads "+0.50".
          std::string desc = gold ? ReplaceFirst("获得奖励 +{0}金币", "{0}", std::to_string(reward.gold))
                                  : ReplaceFirst("获得奖励 +{0}", "{0}", Fixed2(amount)) + "元";
          Windows().Open("Red2GetADRewardWindow", Red2GetADRewardWindowParameter{reward.bonusType, desc, "", nullptr});
        });
        request->SendMessage(kTimeoutMs);
      };
      RedPacketGlobalConfig::ShowRewardAD(Router::ServerAdPosition(ad), listener, false, true);
      break;
    }
    case Router::ServerAd::None:
      break;
  }
}

void GlobalRedPacketManager::CheckGamePassOpenWindow() {
  if (Letter() != "D") return;
  engine::Ref<GlobalRedPacketManager> self(this);
  // Waits half a second after the reward window closes, so the hub and the account are looked up
  // afresh when the action runs. At most one window opens, in the order of the checks below.
  DelayUnscaled(0.5f, [self] {
    GlobalRedPacketManager* hub = self.get();
    if (!hub || !hub->gcNewLogin) return;
    RedPacketConfig config = RedPacketGlobalConfig::redPacketConfig();
    // Only passes the router finds due by today's count and the configured interval go on; the
    // others open nothing.
    if (!RedPacketRewardRouter::GamePassWindowsDue(hub->gcNewLogin->todayPassCount,
                                                   config.red4_GamePassOpenWindowInterval))
      return;
    // First choice. The badge alone is not enough: the window must also be open, not used up and
    // not past its end.
    if (Badge("Red3100Plane") > 0 && RedPacketGlobalConfig::Red3100WindowIsOpen() &&
        !RedPacketGlobalConfig::Red3100WindowIsUseOver() && !RedPacketGlobalConfig::Red3100WindowIsOverDue()) {
      hub->OpenWindow("Red3Get100Window", std::any());
      return;
    }
    const int64_t now = LocalNow();
    // INT64_MIN here stands for no usable stored time and is treated as never opened. It is tested
    // before the subtraction, which would overflow with it.
    const int64_t last = RedPacketLocalTime::Parse(RedPacketPrefs::GetString("lastAutoOpenFuliWindowTime", ""));
    // Second choice, measured as a rolling 24 hours and not by calendar day: opened at 20:00, it
    // is due again at 20:00 the next day. The time is written only when the window really opens.
    if ((last == INT64_MIN || now - last >= 86400000LL) && Badge("Red4FuLi") > 0 && config.red4_isOpenSign) {
      // Stamped so the welfare window opens by itself at most once a day.
      RedPacketPrefs::SetString("lastAutoOpenFuliWindowTime", RedPacketLocalTime::Format(now));
      hub->OpenWindow("Red4FuLiWindow", std::any());
      return;
    }
    const bool taskIconOpen =
        RedPacketMoney::Below(hub->gcNewLogin->totalMoney, config.taskOpenCashLimit) && config.isOpenTask;
    // Last choice: needs an open task and a total still below the configured limit, the condition
    // under which the task icon is available.
    if (Badge("AllTask") > 0 && taskIconOpen) RedPacketGlobalConfig::OpenTaskWindow();
  });
}

void GlobalRedPacketManager::ShowGuideCashTipsWindow() {
  // Set to 2 before the window opens, so a further pass does not find state 1 and queue the guide
  // again.
  haveCanCashListState = 2;
  // Uses the account's formatted text, which follows the strategy's own unit; without an account
  // it falls back to the copy in CGBase.
  const std::string balance = gcNewLogin ? gcNewLogin->GetCurrentMoney() : Fixed2(CGBase::GetPlayerMoney());
  OpenWindow("Red2FirstRewardWindow",
             Red2TipsWindowParameterBase("恭喜你获得新手提现机会\n\n当前余额<color=#E9FC44>" + balance + "</color>",
                                         "立即提现", [] { Windows().Open("Red2WithdrawWindow", std::any()); }));
}

void GlobalRedPacketManager::ShowHaveExchangeCashTipsWindow() {
  // Ends the sequence 0, 1, 2: ReceiveGamePass raises only a 0, so this tip is not announced
  // again.
  haveExchangeCashState = 2;
  OpenTips("恭喜你，获得提现机会！", "我知道了");
}

void GlobalRedPacketManager::ShowHaveCanCashTipsWindow() {
  haveCanCashListState = 2;
  OpenTips("恭喜你，可以提现了，快去提现吧！", "我知道了");
}

bool GlobalRedPacketManager::CheckADTips() {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  // False tells the caller there was nothing to show, either because no register reply is stored
  // or because its text is empty.
  if (!reg || reg->adTips.empty()) return false;
  OpenTips(reg->adTips, "确定");
  return true;
}

// Called for each window that opens, through the action registered in LoadConfig. The interval,
// the letter and the window's kind all have to allow an image ad before the timer is asked.
void GlobalRedPacketManager::CheckShowCPImage(const std::string& windowClass) {
  const float interval = RedPacketGlobalConfig::redPacketConfig().showImageCPInterval;
  if (!ImageInterstitialTimer::Applies(interval, Letter())) return;
  auto isKindOf = [](const std::string& window, const std::string& base) {
    return Windows().IsKindOf(window, base);
  };
  if (!ImageInterstitialTimer::IsTriggerWindow(windowClass, isKindOf)) return;
  CheckCPImage("RedPacketImageInter");
}

void GlobalRedPacketManager::CheckCPImage(const std::string& pos) {
  const float interval = RedPacketGlobalConfig::redPacketConfig().showImageCPInterval;
  // Asked before the service is, so the log line and the availability check happen only when the
  // interval has passed.
  if (!imageInterstitial.Due(interval)) return;
  engine::Debug::Log("展示插屏图片");
  if (!imageInterstitial.TryShow(interval, Services().canShowImageInterstitial())) return;
  // The half second leaves the window that triggered this time to appear first. The position is
  // captured by value, since the reference would not last that long.
  DelayUnscaled(0.5f, [pos] { Services().showImageInterstitial(pos); });
}

void GlobalRedPacketManager::DataTracking(const std::string& position,
                                          const std::map<std::string, std::string>* parameters) {
  // Given parameters are sent as they are; the defaults below are used only without them and are
  // never mixed in.
  if (parameters) {
    Services().trackEvent(position, *parameters);
    return;
  }
  const std::string letter = Letter();
  std::map<std::string, std::string> defaults;
  // Checked first, so a game with gold reports gold and money for every letter, strategy F
  // included.
  if (RedPacketGlobalConfig::HaveGold()) {
    defaults = {{"PlayerMoney", Fixed2(CGBase::GetPlayerMoney())},
                {"PlayerStrategy", letter},
                {"PlayerGold", std::to_string(CGBase::GetPlayerGold())}};
  } else if (letter != "F") {
    defaults = {{"PlayerMoney", Fixed2(CGBase::GetPlayerMoney())}, {"PlayerStrategy", letter}};
  } else if (gcNewLogin) {
    defaults = {{"PlayerTicket", std::to_string(gcNewLogin->currentTicket)}, {"PlayerStrategy", letter}};
  }
  Services().trackEvent(position, defaults);
}

// ---- head icon ----

void GlobalRedPacketManager::RefreshHeadIcon(std::function<void(const engine::HttpImage*)> endBack) {
  // Downloads only when no icon is kept and the account has an address for one. Later calls reuse
  // the kept icon.
  if (!playerHeadIcon_ && gcNewLogin && !gcNewLogin->bindIcon.empty()) {
    engine::Ref<GlobalRedPacketManager> self(this);
    LoadHeadIcon(gcNewLogin->bindIcon, [self, endBack](const engine::HttpImage* image) {
      GlobalRedPacketManager* hub = self.get();
      if (!hub) return;
      // The image is copied because the pointer is only lent for the callback. A failed download
      // keeps nothing, so the next call tries again.
      if (image) hub->playerHeadIcon_ = std::make_unique<engine::HttpImage>(*image);
      const engine::HttpImage* icon = hub->playerHeadIcon_.get();
      if (endBack) endBack(icon);
      // The event is raised only for a real icon, while endBack and the listener are also told
      // about a failure, with null.
      if (icon) playerHeadIconChange().BroadCastEvent();
      if (hub->redPacketListener) hub->redPacketListener->OnLoadWXHeadIcon(icon);
    });
    return;
  }
  if (endBack) endBack(playerHeadIcon_.get());
  if (redPacketListener) redPacketListener->OnLoadWXHeadIcon(playerHeadIcon_.get());
}

void GlobalRedPacketManager::LoadHeadIcon(const std::string& url,
                                          std::function<void(const engine::HttpImage*)> callBack) {
  Services().downloadImage(url, std::move(callBack));
}

std::string GlobalRedPacketManager::GetCashSpriteByMoney(double money) const {
  const float amount = static_cast<float>(money);
  const float tiers[] = {5, 10, 50, 100};
  // The amount picks the sprite by position: 5, 10, 50 and 100 map to entries 0 to 3, so 50 gives
  // entry 2. The tolerance absorbs float rounding.
  for (size_t i = 0; i < 4; ++i)
    if (std::fabs(amount - tiers[i]) < 0.001f && i < cashSprites.size()) return cashSprites[i];
  // Any other amount uses the fifth sprite. With fewer than five loaded the name is empty.
  return cashSprites.size() > 4 ? cashSprites[4] : std::string();
}

// ---- tasks and badges ----

void GlobalRedPacketManager::RequestEveryDayTaskInfo() {
  // The request object and its handler are made once and reused; building them on each call would
  // register the handler again and again.
  if (!taskMsg) {
    taskMsg = std::make_shared<CGRed2Task>(1);
    taskMsg->AddMessageEvent(HubHandler<GCRed2Task>(this, &GlobalRedPacketManager::ReceiveTaskTemplate), true);
  }
  taskMsg->SendMessage(kTimeoutMs);
}

void GlobalRedPacketManager::RequestAchieveInfo() {
  if (!achieveMsg) {
    achieveMsg = std::make_shared<CGRed2Task>(2);
    achieveMsg->AddMessageEvent(HubHandler<GCRed2Task>(this, &GlobalRedPacketManager::ReceiveAchieveTemplate), true);
  }
  achieveMsg->SendMessage(kTimeoutMs);
}

void GlobalRedPacketManager::RequestMomentInfo() {
  const std::string letter = Letter();
  // Strategies E and F do not ask for moment rows, so their "taskMoment" badge gets no update from
  // here.
  if (letter == "E" || letter == "F") return;
  if (!momentMsg) {
    momentMsg = std::make_shared<CGRed2Task>(3);
    momentMsg->AddMessageEvent(HubHandler<GCRed2Task>(this, &GlobalRedPacketManager::ReceiveMomentSignTemplate),
                               true);
  }
  momentMsg->SendMessage(kTimeoutMs);
}

namespace {
int CountClaimable(const std::vector<TaskTemplate>& rows) {
  // State 1 marks a row whose reward can be claimed; states 1, 0, 1, 2 count as 2.
  return int(std::count_if(rows.begin(), rows.end(), [](const TaskTemplate& row) { return row.state == 1; }));
}
}  // namespace

void GlobalRedPacketManager::ReceiveTaskTemplate(GCRed2Task& reply) {
  // The three task requests share one reply class, so a handler may be given a reply meant for
  // another; the type keeps the lists apart.
  if (reply.type != 1) return;
  GCRed2Task::TaskTemplates = reply.taskList;
  // Has to come before the sum below, which reads the "task2" badge that this call sets.
  RefreshTaskRedPoint();
  SetBadge("AllTask", Badge("task2") + Badge("task1") + Badge("taskMoment"));
  TaskTemplateRefresh().BroadCastEvent(1);
}

void GlobalRedPacketManager::ReceiveAchieveTemplate(GCRed2Task& reply) {
  if (reply.type != 2) return;
  GCRed2Task::AchieveTemplates = reply.achieveList;
  const int claimable = CountClaimable(reply.achieveList);
  SetBadge("task1", claimable);
  // The sum of the three parts: 2 achievements, 1 task and 1 moment give 4.
  SetBadge("AllTask", claimable + Badge("task2") + Badge("taskMoment"));
  TaskTemplateRefresh().BroadCastEvent(2);
}

void GlobalRedPacketManager::ReceiveMomentSignTemplate(GCRed2Task& reply) {
  if (reply.type != 3) return;
  GCRed2Task::MomentSignTemplates = reply.momentSignList;
  TaskTemplateRefresh().BroadCastEvent(3);
  RefreshMomentSignRedPoint();
}

void GlobalRedPacketManager::RefreshTaskRedPoint() {
  // With no task rows loaded, for instance when the moment rows arrive first, the badges keep
  // their values.
  if (GCRed2Task::TaskTemplates.empty()) return;
  const int task2 = CountClaimable(GCRed2Task::TaskTemplates);
  SetBadge("task2", task2);
  SetBadge("task2AndMoment", task2 + Badge("taskMoment"));
}

void GlobalRedPacketManager::RefreshMomentSignRedPoint() {
  momentCanSignCount = 0;
  if (Letter() != "B") return;
  const int64_t localMs = LocalNow();
  // Hour of the local day from 0 to 23. Adding 24 keeps it in range for times before 1970:
  // 1000000000 ms is hour 277, which gives 13, and hour -1 gives 23.
  const int hour = int(((localMs / 3600000) % 24 + 24) % 24);
  const std::vector<MomentSignTemplate>& rows = GCRed2Task::MomentSignTemplates;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool last = i + 1 == rows.size();
    // A row is open from its own hour until the next row's, the last one until midnight, so the
    // rows must be in ascending order. With 8, 12 and 18, hour 13 opens the row of 12, hour 20
    // that of 18, and hour 6 none.
    const bool open = last ? hour >= rows[i].moment : (rows[i].moment <= hour && hour < rows[i + 1].moment);
    if (open && gcNewLogin && !gcNewLogin->isMomentHaveSign(rows[i].id)) {
      // A mark rather than a running count: the badge shows 0 or 1. The open row is kept as the
      // one to sign.
      momentCanSignCount = 1;
      canSignTemplate = rows[i];
    }
  }
  RefreshTaskRedPoint();
  SetBadge("taskMoment", momentCanSignCount);
  // Summed again here, because RefreshTaskRedPoint above still used the old "taskMoment" value.
  SetBadge("task2AndMoment", Badge("task2") + momentCanSignCount);
  SetBadge("AllTask", (gcNewLogin ? gcNewLogin->redPoint : 0) + momentCanSignCount);
}

void GlobalRedPacketManager::Refresh88PlaneRedPoint() {
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  LaterParts& later = laterParts();
  // Without the callback the plane counts as unlocked, whereas InitRed388CountData treats an
  // absent open check as closed.
  const bool locked = later.red388IsLock ? later.red388IsLock() : false;
  int value = 0;
  if (account && !locked) {
    const GCInitModel& tables = GCInitModel::gcInitModel();
    // Until the tables load the limit is 0, so the draws count as used up and only a player who
    // never drew gets the badge.
    const int max88 = tables.constants ? tables.constants->maxSingle88DrawCount : 0;
    const bool usedUp = account->todayUsedSingleACount >= max88;
    // Lit for the very first draw, or with at least 10 draws left and today's limit not reached.
    // With a limit of 3, 10 left and 2 used gives 1; 9 left gives 0.
    if (account->totalUseSingleACount == 0 || (account->singleASurplusCount > 9 && !usedUp)) value = 1;
  }
  SetBadge("Red388Plane", value);
}

void GlobalRedPacketManager::Refresh100PlaneRedPoint() {
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  int value = 0;
  if (account && !RedPacketGlobalConfig::Red3100WindowIsLock()) {
    // Same rule as for the 88 plane, but lock and limit come from the global config.
    if (account->totalUseSingleBCount == 0 ||
        (account->singleBSurplusCount > 9 && !RedPacketGlobalConfig::Red3100WindowIsUseOver()))
      value = 1;
  }
  SetBadge("Red3100Plane", value);
}

void GlobalRedPacketManager::CheckRedPacket(int maxLevel) {
  if (Letter() != "E") return;
  LaterParts& later = laterParts();
  // A real level always sends the trigger. Level 0 sends it only if the timer callback exists and
  // agrees.
  if (maxLevel != 0 || (later.red5TimerAllowsTrigger && later.red5TimerAllowsTrigger()))
    CGRed5RedTrigger::SendStaticMsg(maxLevel, nullptr);
}

// ---- countdowns ----

void GlobalRedPacketManager::StartCount(std::unique_ptr<CountData>& record, CountType type, int64_t seconds,
                                        const char* logText) {
  // An existing record is started afresh, not replaced, so pointers to it held elsewhere stay
  // valid.
  if (!record) record = std::make_unique<CountData>();
  engine::Debug::Log(std::string(logText) + std::to_string(seconds));
  // Takes an end time instead of a duration: 90 seconds become now plus 90000 ms. The product is
  // 64-bit, so long times do not overflow.
  record->Init(this, LocalNow() + seconds * 1000, type, 0);
}

void GlobalRedPacketManager::InitRedRainData() {
  if (!gcNewLogin) return;
  StartCount(redRainCountData, CountType::RedRain, gcNewLogin->rainWaitTime, "初始化红包雨数据，剩余");
}

void GlobalRedPacketManager::InitCashLotteryData() {
  if (!gcNewLogin) return;
  StartCount(cashLotteryData, CountType::CashLottery, gcNewLogin->surplusCashDrawTime,
             "初始化提现转盘抽奖数据，剩余时间");
}

void GlobalRedPacketManager::InitCashChanceData() {
  // The chance is optional in the account; without it a countdown already running is left alone.
  if (!gcNewLogin || !gcNewLogin->cashChanceData) return;
  StartCount(cashChanceData, CountType::CashChance, gcNewLogin->cashChanceData->surplusTime,
             "初始化提现机会数据，剩余时间");
}

void GlobalRedPacketManager::InitOpenPacketDatas() {
  if (!gcNewLogin) return;
  std::optional<std::vector<CountdownTimeRed>> list = gcNewLogin->CountdownTimeRedList();
  // No text or unreadable text changes nothing, while a readable empty list goes on and stops
  // every countdown.
  if (!list) return;
  // Countdowns of packets no longer in the list stop instead of ticking on
  // with indexes past its end.
  while (OpenPacketDatas.size() > list->size()) {
    OpenPacketDatas.back()->Stop();
    OpenPacketDatas.pop_back();
  }
  for (size_t i = 0; i < list->size(); ++i) {
    // Records are matched by position: entry i restarts record i, and new ones are added only past
    // the old end.
    if (i >= OpenPacketDatas.size()) OpenPacketDatas.push_back(std::make_unique<CountData>());
    const int seconds = (*list)[i].surplusTime;
    engine::Debug::Log("初始化红包倒计时数据，剩余" + std::to_string(seconds));
    // The index goes into the record so that a countdown event can be traced to its packet in the
    // list.
    OpenPacketDatas[i]->Init(this, LocalNow() + int64_t(seconds) * 1000, CountType::OpenPackets, int(i));
  }
  // Recounts right away, because entries may arrive with no time left and the list may have become
  // shorter.
  RefreshOpenPacketRedPoint();
}

void GlobalRedPacketManager::InitRed388CountData() {
  if (!gcNewLogin) return;
  LaterParts& later = laterParts();
  // Both a missing callback and a closed feature end here, so no countdown runs for a plane that
  // cannot be used.
  if (!later.red388IsOpen || !later.red388IsOpen()) return;
  StartCount(red388CountData, CountType::Get88Plane, gcNewLogin->singleADrawRemainTime, "初始化88数据，剩余");
}

void GlobalRedPacketManager::InitRed3100CountData() {
  if (!gcNewLogin || !RedPacketGlobalConfig::Red3100WindowIsOpen()) return;
  StartCount(red3100CountData, CountType::Get100Plane, gcNewLogin->singleBDrawRemainTime, "初始化100数据，剩余");
}

void GlobalRedPacketManager::InitRed3DownRedData() {
  if (!gcNewLogin) return;
  LaterParts& later = laterParts();
  if (!later.red388IsOpen || !later.red388IsOpen()) return;
  std::optional<CountdownTimeRed> red = gcNewLogin->DownTimeRed();
  // Nothing to count without a readable record; an earlier countdown then simply goes on.
  if (!red) return;
  StartCount(red3DownRedData, CountType::Red3DownRed, red->surplusTime, "初始化红包倒计时，剩余");
}

void GlobalRedPacketManager::InitRed4CanMultipleWelfareTimeData() {
  if (!gcNewLogin) return;
  StartCount(Red4CanMultipleWelfareTimeData, CountType::Red4CanMultiWelfare,
             gcNewLogin->surplusCanMultipleWelfareTime, "初始化可翻倍福利数据，剩余时间");
}

void GlobalRedPacketManager::InitRed4NoMultipleWelfareTimeData() {
  if (!gcNewLogin) return;
  StartCount(Red4NoMultipleWelfareTimeData, CountType::Red4NoMultiWelfare, gcNewLogin->surplusNoMultipleWelfareTime,
             "初始化不可翻倍福利数据，剩余时间");
}

void GlobalRedPacketManager::InitRed6EveryWeekCashTimeData() {
  if (!gcNewLogin || Letter() != "F") return;
  // One day is added to the time from the tables: 3600 seconds left there become 90000. Widening
  // to 64 bits first keeps the sum from overflowing.
  const int64_t seconds = int64_t(GCInitModel::gcInitModel().GetEveryWeekCashRemainTime()) + 86400;
  StartCount(Red6EveryWeekCashData, CountType::Red6EveryWeekCash, seconds, "初始化每周提现数据，剩余时间");
}

void GlobalRedPacketManager::RefreshCountData(CountData* countData) {
  if (!countData) return;
  std::shared_ptr<GCNewLogin> account = gcNewLogin;
  // The account's time fields hold whole seconds, so the remaining time is converted to int. The
  // record must exist, which is why each case tests its pointer first.
  auto whole = [](const std::unique_ptr<CountData>& record) { return int(record->remainSeconds); };
  switch (countData->countType) {
    case CountType::RedRain:
      // Writing the time left back into the account matters because the Init methods start from
      // that field: a later restart continues from here and not from the value at login.
      if (redRainCountData && account) account->rainWaitTime = whole(redRainCountData);
      break;
    case CountType::CashLottery:
      if (cashLotteryData && account) account->surplusCashDrawTime = whole(cashLotteryData);
      break;
    case CountType::CashChance:
      // The chance can be missing from a newer account while the old countdown still ticks, so it
      // is checked again.
      if (cashChanceData && account && account->cashChanceData)
        account->cashChanceData->surplusTime = whole(cashChanceData);
      break;
    case CountType::Get88Plane:
      if (red388CountData && account) account->singleADrawRemainTime = whole(red388CountData);
      break;
    case CountType::Get100Plane:
      if (red3100CountData && account) account->singleBDrawRemainTime = whole(red3100CountData);
      break;
    case CountType::OpenPackets:
      // Packet countdowns have no field to update; each event only recounts the finished ones.
      if (!OpenPacketDatas.empty()) RefreshOpenPacketRedPoint();
      break;
    // The other types also send events, but nothing is copied back for them here.
    default:
      break;
  }
}

void GlobalRedPacketManager::RefreshOpenPacketRedPoint() {
  int over = 0;
  for (const auto& record : OpenPacketDatas)
    if (record->remainSeconds <= 0) ++over;
  SetBadge("CountDownRed", over);
}

// Strict comparison: the exact end moment does not count as over yet. The time must be local
// milliseconds, like LocalNow().
bool GlobalRedPacketManager::DateTimeIsCountOver(int64_t localMs) { return localMs < LocalNow(); }

std::string GlobalRedPacketManager::GetDateTimeCountDay(int64_t localMs) {
  // The count type only selects the text format here; no countdown is started. The two methods
  // below do the same with other types.
  return CountData::RunningText(CountType::Get88Plane, localMs - LocalNow());
}
std::string GlobalRedPacketManager::GetDateTimeCountHour(int64_t localMs) {
  return CountData::RunningText(CountType::OpenPackets, localMs - LocalNow());
}
std::string GlobalRedPacketManager::GetDateTimeCountMinute(int64_t localMs) {
  return CountData::RunningText(CountType::RedRain, localMs - LocalNow());
}

// Adds a fixed eight hours, 28800000 ms, the offset of UTC+8, without looking at the device's time
// zone; 0 becomes 28800000. Do not apply it to a value that is already local.
int64_t GlobalRedPacketManager::ConvertTimeMillis(int64_t ms) { return ms + 8LL * 3600 * 1000; }

}  // namespace quvi::cashRedPacket

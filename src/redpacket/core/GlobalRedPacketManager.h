#pragma once
#include <cstdint>
#include <any>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/FEvent.h"
#include "platform/core/Component.h"
#include "platform/net/HttpResponse.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/ImageInterstitialTimer.h"
#include "redpacket/core/RedPacketEnums.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

class CGBase;
class CGRed2Task;
class GCBindWechat;
class GCGamePass;
class GCLogin;
class GCNewLogin;
class GCRed2Task;
class GCRegister;
class RedPacketListener;

enum class GuideType { SignGuide = 0, Red3CountDown = 1 };

// The hub of the red-packet core, one component for the whole run: login and
// strategy choice, the main-screen entry, the reply pump (one reply a frame),
// level passes and their rewards, server-requested ads, the image
// interstitial, task badges, the head icon, the analytics gateway and the
// countdowns. Reward windows are opened by class name through the window
// manager.
class GlobalRedPacketManager : public engine::Component {
 public:
  GlobalRedPacketManager();
  ~GlobalRedPacketManager() override;

  // The hub, or null before Init.
  static GlobalRedPacketManager* Instance();
  // Creates the hub on the persistent object "GameManagers".
  static GlobalRedPacketManager* Init();

  // Hooks of parts built later: the strategy-A overlay, the game's
  // red-envelope panel, the strategy-C 88-wheel icon, the strategy-E packet
  // timer and the strategy-F bubble plane. Empty entries are logged and skipped.
  struct LaterParts {
    std::function<bool(RedPacketListener*, std::shared_ptr<GCLogin>)> initStrategyAOverlay;  // false: none
    std::function<void(bool show)> showStrategyAOverlay;
    std::function<void()> showRedEnvelopePanel;
    std::function<bool()> red388IsOpen;
    std::function<bool()> red388IsLock;
    std::function<bool()> red5TimerAllowsTrigger;
    std::function<void()> addRed6Bubble;
  };
  static LaterParts& laterParts();

  // Static events.
  static framework::FEvent<>& LoginDataEvent();
  static framework::FEvent<>& GamePassCountChangeEvent();
  static framework::FEvent<>& DaKaProgressChangeEvent();
  static framework::FEvent<>& RedPacketStateChangeEvent();
  static framework::FEvent<std::string>& canCashTipsEvent();
  static framework::FEvent<>& playerHeadIconChange();
  static framework::FEvent<int>& TaskTemplateRefresh();
  static framework::FEvent<CountData*>& countEvent();
  static framework::FEvent<GuideType>& guideEvent();

  // ---- start, login, strategy ----
  void LoadConfig(RedPacketListener* listener);
  void Show();
  void Hide();
  void SendLoginMsg();
  bool NeedWeChatLogin();
  // False when the call was ignored (within 1 s of the last accepted one); the
  // callback of an ignored call is dropped.
  bool ForceWeChatLogin(std::function<void()> failCallBack);
  void LoginCallback(const std::string& result);
  void SendInitModelMsg();
  bool IsConnectServer() const { return isLoginSuccess; }
  static bool isOldPacketPlayer();

  void ChoseStrategy(GCRegister& reply);
  void InitStrategy();
  void ReceiveLoginMsg(std::shared_ptr<GCNewLogin> account);
  void ReceiveInitModelMsg(GCInitModel& tables);
  void LoginSuccessHandle();
  void HandleAutoOpenWindow();
  void ShowAutoWindow();
  void HideAutoWindow();
  void ShowGoalTipsWindow();

  // The transport's error event: the tip, then the login-family retry.
  void OnNetworkError(const std::shared_ptr<CGBase>& request);

  // Reply handlers by reply-class name.
  void AddMessageEvent(const std::string& receiveType, ReplyHandler handler, bool canMulti);
  void RemoveMessageEvent(const std::string& msgType);
  // One reply from the queue to its handlers; false when the queue was empty.
  bool PumpOne();

  // ---- level passes and rewards ----
  void SendGamePass(int maxPassId, int playerLevel, std::function<void()> msgFailAction);
  void SendDUserLuckGamePass(int maxPassId, int playerLevel, std::function<void()> closeAction,
                             std::function<void()> msgFailAction);
  void ReceiveGamePass(GCGamePass& reply);
  void RefreshGameInfo(GCGamePass& reply);
  static void ShowGetRedPacketReward(double money, int bonusType, DoubleRewardType doubleRewardType,
                                     double extraMoney, std::function<void()> closeAction, bool isShowNative);
  void CheckGamePassOpenWindow();
  void ShowAD(int hadAdShow);
  void ShowGuideCashTipsWindow();
  void ShowHaveExchangeCashTipsWindow();
  void ShowHaveCanCashTipsWindow();
  bool CheckADTips();
  void CheckShowCPImage(const std::string& windowClass);
  void CheckCPImage(const std::string& pos);
  void DataTracking(const std::string& position, const std::map<std::string, std::string>* parameters = nullptr);

  // ---- head icon ----
  void RefreshHeadIcon(std::function<void(const engine::HttpImage*)> endBack);
  void LoadHeadIcon(const std::string& url, std::function<void(const engine::HttpImage*)> callBack);
  const engine::HttpImage* playerHeadIcon() const { return playerHeadIcon_.get(); }
  std::string GetCashSpriteByMoney(double money) const;

  // ---- tasks and badges ----
  void RequestEveryDayTaskInfo();
  void RequestAchieveInfo();
  void RequestMomentInfo();
  void RequestTaskTemplate() { RequestMomentInfo(); }
  void ReceiveTaskTemplate(GCRed2Task& reply);
  void ReceiveAchieveTemplate(GCRed2Task& reply);
  void ReceiveMomentSignTemplate(GCRed2Task& reply);
  void RefreshTaskRedPoint();
  void RefreshMomentSignRedPoint();
  void Refresh88PlaneRedPoint();
  void Refresh100PlaneRedPoint();
  void CheckRedPacket(int maxLevel);

  // ---- countdowns ----
  void InitRedRainData();
  void InitCashLotteryData();
  void InitCashChanceData();
  void InitOpenPacketDatas();
  void InitRed388CountData();
  void InitRed3100CountData();
  void InitRed3DownRedData();
  void InitRed4CanMultipleWelfareTimeData();
  void InitRed4NoMultipleWelfareTimeData();
  void InitRed6EveryWeekCashTimeData();
  void RefreshCountData(CountData* countData);
  void RefreshOpenPacketRedPoint();
  static bool DateTimeIsCountOver(int64_t localMs);
  static std::string GetDateTimeCountDay(int64_t localMs);
  static std::string GetDateTimeCountHour(int64_t localMs);
  static std::string GetDateTimeCountMinute(int64_t localMs);
  static int64_t ConvertTimeMillis(int64_t ms);

  // Runs `action` after `seconds` of unscaled time, on the frame loop.
  void DelayUnscaled(float seconds, std::function<void()> action);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // ---- state ----
  bool isInit = false;
  bool isLoginSuccess = false;
  bool isInitModels = false;
  bool isShow = false;
  bool isShowAutoWindow = false;
  bool isRelogin = false;
  bool isLoginShowGoalTips = false;
  std::shared_ptr<GCNewLogin> gcNewLogin;
  RedPacketListener* redPacketListener = nullptr;
  int64_t lastWechatLoginTime = INT64_MIN;   // local ms
  std::function<void()> forceLoginFailCallBack;
  int64_t lastSendInitModelTime = INT64_MIN;  // local ms

  std::function<void()> closeAction;
  ImageInterstitialTimer imageInterstitial;
  int haveExchangeCashState = 0;
  int haveCanCashListState = 0;
  std::vector<int> canCashList;
  std::string canCashTips;
  bool DTenSignCanCash = false;
  std::vector<std::string> cashSprites = {"cash_5", "cash_10", "cash_50", "cash_100", "cash_other"};
  std::shared_ptr<CGRed2Task> taskMsg, achieveMsg, momentMsg;
  std::optional<MomentSignTemplate> canSignTemplate;
  int momentCanSignCount = 0;

  std::unique_ptr<CountData> redRainCountData, cashLotteryData, cashChanceData, red388CountData, red3100CountData,
      red3DownRedData, Red4CanMultipleWelfareTimeData, Red4NoMultipleWelfareTimeData, Red6EveryWeekCashData;
  std::vector<std::unique_ptr<CountData>> OpenPacketDatas;

 private:
  void InstallHooks();
  void StartCount(std::unique_ptr<CountData>& record, CountType type, int64_t seconds, const char* logText);
  void RetryLogin(std::function<void()> resend);
  std::shared_ptr<GCNewLogin> Account() const { return gcNewLogin; }
  void OnBindWechat(GCBindWechat& reply);
  void OpenWindow(const std::string& windowClass, const std::any& parameter);

  std::unique_ptr<engine::HttpImage> playerHeadIcon_;
  std::vector<std::pair<double, std::function<void()>>> delays_;
  int openActionId_ = 0;
  bool countSubscribed_ = false;
  struct SavedHooks;
  std::unique_ptr<SavedHooks> savedHooks_;
};

}  // namespace quvi::cashRedPacket

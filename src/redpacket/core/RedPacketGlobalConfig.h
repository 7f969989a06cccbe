#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdShowListener.h"
#include "redpacket/core/RedPacketConfig.h"
#include "redpacket/core/RedPacketListener.h"

namespace quvi::cashRedPacket {

// The red-packet core's settings and texts, its start (InitConfig) and the
// facades through which red-packet code reaches the game's listener. The
// configuration is never cached: every reader asks the listener again.
class RedPacketGlobalConfig {
 public:
  // Starts the core once: picks the server address, hooks the network-error
  // handler, starts the transport and the hub. An empty address list is
  // logged and leaves red packets off.
  static void InitConfig(std::shared_ptr<RedPacketListener> listener);
  static RedPacketListener* GetRedPacketListener();
  static bool isInit();

  static RedPacketConfig redPacketConfig();
  static std::string ApplicationName();

  // Switches, read live.
  static bool isOpenSDK();
  static bool isOpenLottery();
  static bool isOpenSign();
  static bool isOpenRedRain();
  static bool isOpenNativeAD();
  static bool defaultSwitch() { return true; }
  static bool isOpen88Plane() { return true; }
  // Reply texts in the log (masked); the setting "redpacket.debugLog", off by default.
  static bool isDebug();

  // Listener facades; nothing without a listener.
  static void ReLogin();
  static void OnGamePassClick();
  static void OnGamePassOpen(bool isSuccess);
  static void OnMoneyChange();
  static void OnGoldChange();
  static void OnGoalTipsWindowClose();

  static bool HaveGold();
  static bool Red3100WindowIsLock();
  static bool Red3100WindowIsOpen();
  static bool Red3100WindowIsOverDue();
  static bool Red3100WindowIsUseOver();

  // The play-time-limit notice; from then on no level pass is reported.
  static void HandleFangChenMi();
  // The floating red-packet tip.
  static void ShowTips(const std::string& text);
  static void OpenTaskWindow();

  // Ad facades of the red-packet windows.
  static bool ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener, bool needTips,
                           bool needCount);
  static bool ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener);

  // Settings.
  static inline std::vector<std::string> SDKSupportUserType = {"A", "B", "C", "D", "E", "F"};
  static inline std::string WeChatAppId;
  static inline std::string serverUrl;
  static inline std::string yinsizhenceUrl;
  static inline std::string yonghuxieyiUrl;
  static inline const std::string UI_PATH = "UI/";
  static inline bool red5AutoOpenPacket = false;
  static inline float closeButtonHideTime = 2;
  static inline bool IsNeedTriggerRed = false;
  static inline std::string applicationName;
  static inline float maxPlayerMoney = 200;
  static inline int moneyToGoldRate = 10000;
  static inline std::function<void()> open888WindowAction;
  static inline std::function<void()> close888WindowAction;
  static inline bool isSelfHandleFangChenMi = true;

  // Texts ("{0}" and the like are format placeholders).
  static inline std::string ClockProgressTips = "{0}/{1}首,每天猜够{2}首自动打卡";
  static inline std::string ClockGoalTips = "{0}个红包";
  static inline std::string CashChanceTips = "距离下次提现机会,还差{0}个红包";
  static inline std::string DoubleRewardCloseTips = "继续赚钱";
  static inline std::string DoubleRewardCloseTips2 = "下一首";
  static inline std::string FirstGetRewardTips = "继续赚钱";
  static inline std::string CashGoalTips01 = "领取{0}个红包即可提现";
  static inline std::string CashNewbieTips01 = "领取{0}个红包,且余额充足即可提现";
  static inline std::string CashNewbieTips02 = "[当前已领取红包数目]{0}个";
  static inline std::string CashNewbieTips03 = "还差{0}个";
  static inline std::string CashNewbieTips04 = "领取{0}个红包即可提现";
  static inline std::string CashDaKaTips01 =
      "每天领取<color=#FF0000>{0}</color>个红包自动打卡，差<color=#FF0000>{1}</color>个红包打卡成功";
  static inline std::string CashDaKaTips02 = "连续打卡{0}天才能提现，还差{1}天打卡";
  static inline std::string TaskPlaneTips01 =
      "再领取<size=40><color=#FFD322>{0}</color></size>个红包,即可<size=40><color=#FFD322>提现</color></size>哦";
  static inline std::string TaskPlaneTips02 =
      "再领取<size=40><color=#FFD322>{0}</color></size>个红包,再次<size=40><color=#FFD322>提现</color></size>哦";
  static inline std::string TaskPlaneTips03 = "恭喜你获得提现机会，快去提现吧";
  static inline std::string GetCashLotteryRewardBtnTips = "继续闯关";
  static inline std::string taskWindowTitle1 = "红包成就";
  static inline std::string taskWindowTitle2 = "每日任务";
  static inline std::string Red2CashProgressPlaneTips = "领取红包即可提现！机会多多！金额不限！";
  static inline std::string Red388PlaneLockTips = "{0}级解锁";
  static inline std::string Red3100PlaneLockTips = "领取{0}个红包解锁";
  static inline std::string Red2LotteryExplainDesc;
  static inline std::string logoutWindowTitle = "用户账号注销协议";
  static inline std::string logoutWindowDesc;
  static inline std::string logoutWindowXieYiDesc = "<color=#427EC6>《用户账号注销协议》</color>";
  static inline std::string DaKaProgressPlaneTips1 = "每天领取{0}个红包自动打卡，累计打卡{1}天即可提现";
  static inline std::string DaKaProgressPlaneTips2 = "打卡条件:领取<color=#FF0000>{0}</color>/{1}个红包";
  static inline std::string DaKaProgressPlaneTips3 = "今日领取{0}个红包，可立即提现{1}元！";
  static inline std::string DaKaProgressPlaneTips4 = "今日打卡已成功，请立即提现！微信秒到账！";
  static inline std::string DaKaProgressPlaneTips5 = "已累计打卡{0}天，请立即提现。微信秒到账！";
  static inline std::string cashTaskWindowTips1 = "领取{0}个红包即可获得";
  static inline std::string cashTaskWindowTips2 = "还差{0}个红包即可完成任务";
  static inline std::string red6WithDrawTips;

  // Back to a fresh run (tests).
  static void ResetForTest();
};

}  // namespace quvi::cashRedPacket

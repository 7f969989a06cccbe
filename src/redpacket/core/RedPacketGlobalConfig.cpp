#include "redpacket/core/RedPacketGlobalConfig.h"

#include <algorithm>

#include "framework/events/IRelease.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {
namespace {

struct State {
  bool isInit = false;
  bool serverMissing = false;
  std::shared_ptr<RedPacketListener> listener;
  std::unique_ptr<framework::IRelease> errorSubscription;
};

State& S() {
  static State state;
  return state;
}

const bool kDeclared = engine::Settings::Declare(
    "redpacket.debugLog", "0", "1: log every red-packet reply text (tokens, codes and open ids masked)");

}  // namespace

void RedPacketGlobalConfig::InitConfig(std::shared_ptr<RedPacketListener> listener) {
  State& s = S();
  if (s.isInit) return;
  s.isInit = true;
  s.listener = std::move(listener);
  std::vector<std::string> urls;
  if (s.listener) urls = s.listener->GetRedPacketConfig().redPacketServerUrl;
  std::erase_if(urls, [](const std::string& url) { return url.empty(); });
  if (urls.empty()) {
    // No built-in address to fall back on: red packets stay off for the run.
    s.serverMissing = true;
    engine::Debug::LogError("[RedPacket] the configuration has no red-packet server address; red packets stay off");
    return;
  }
  size_t index = RedPacketHubServices::Instance().pickServerIndex(urls.size());
  if (index >= urls.size()) index = urls.size() - 1;
  serverUrl = urls[index];
  engine::Debug::Log("[RedPacket] server " + serverUrl);
  s.errorSubscription = RedPacketNetworkManager::errorHandlerAction().Subscribe(
      [](const std::shared_ptr<CGBase>& request) {
        if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->OnNetworkError(request);
      });
  RedPacketNetworkManager::Init();
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  if (!hub) hub = GlobalRedPacketManager::Init();
  hub->LoadConfig(s.listener.get());
}

RedPacketListener* RedPacketGlobalConfig::GetRedPacketListener() { return S().listener.get(); }
bool RedPacketGlobalConfig::isInit() { return S().isInit; }

RedPacketConfig RedPacketGlobalConfig::redPacketConfig() {
  if (RedPacketListener* listener = GetRedPacketListener()) return listener->GetRedPacketConfig();
  return RedPacketConfig();
}

std::string RedPacketGlobalConfig::ApplicationName() {
  if (!applicationName.empty()) return applicationName;
  return RedPacketEnvironment::Instance().applicationId();
}

bool RedPacketGlobalConfig::isOpenSDK() {
  if (S().serverMissing) return false;
  if (RedPacketListener* listener = GetRedPacketListener()) return listener->GetRedPacketConfig().isOpenRedEnvelope;
  return true;
}
bool RedPacketGlobalConfig::isOpenLottery() {
  RedPacketListener* listener = GetRedPacketListener();
  return listener ? listener->GetRedPacketConfig().red2_isOpenLottery : true;
}
bool RedPacketGlobalConfig::isOpenSign() {
  RedPacketListener* listener = GetRedPacketListener();
  return listener ? listener->GetRedPacketConfig().red2_isOpenSign : true;
}
bool RedPacketGlobalConfig::isOpenRedRain() {
  RedPacketListener* listener = GetRedPacketListener();
  return listener ? listener->GetRedPacketConfig().red2_isOpenRedRain : true;
}
bool RedPacketGlobalConfig::isOpenNativeAD() {
  RedPacketListener* listener = GetRedPacketListener();
  return listener ? listener->isOpenNativeAD() : false;
}
bool RedPacketGlobalConfig::isDebug() { return engine::Settings::GetInt("redpacket.debugLog", 0) != 0; }

void RedPacketGlobalConfig::ReLogin() {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnReLogin();
}
void RedPacketGlobalConfig::OnGamePassClick() {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnGamePassClick();
}
void RedPacketGlobalConfig::OnGamePassOpen(bool isSuccess) {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnGamePassOpen(isSuccess);
}
void RedPacketGlobalConfig::OnMoneyChange() {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnMoneyChange();
}
void RedPacketGlobalConfig::OnGoldChange() {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnGoldChange();
}
void RedPacketGlobalConfig::OnGoalTipsWindowClose() {
  if (RedPacketListener* l = GetRedPacketListener()) l->OnGoalTipsWindowCLose();
}

bool RedPacketGlobalConfig::HaveGold() { return CGBase::UserStrategy() == "B" && redPacketConfig().red2_HaveGold; }

bool RedPacketGlobalConfig::Red3100WindowIsLock() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  if (!account) return true;
  const int unlock = reg ? reg->unlockSingleDraw.bDrawUnlockLevel : 0;
  return account->totalPassCount < unlock;
}

bool RedPacketGlobalConfig::Red3100WindowIsOpen() {
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  if (!reg || !redPacketConfig().red3_isOpen100Plane) return false;
  const std::vector<std::string>& modules = reg->GetSubModuleList();
  return std::find(modules.begin(), modules.end(), "red100") != modules.end();
}

bool RedPacketGlobalConfig::Red3100WindowIsOverDue() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return !account || account->singleBDrawRemainTime == 0;
}

bool RedPacketGlobalConfig::Red3100WindowIsUseOver() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return true;
  const GCInitModel& tables = GCInitModel::gcInitModel();
  const int max = tables.constants ? tables.constants->GetMax100DrawCount() : 0;
  return account->todayUsedSingleBCount >= max;
}

void RedPacketGlobalConfig::HandleFangChenMi() {
  if (!isSelfHandleFangChenMi) return;
  if (std::shared_ptr<GCRegister> reg = GCRegister::Instance()) reg->indulgeState = true;
  RedPacketWindows::Current().Open("RedPacketFangChenMiWindow", std::any());
}

void RedPacketGlobalConfig::ShowTips(const std::string& text) { RedPacketHubHooks::Instance().showTip(text); }

void RedPacketGlobalConfig::OpenTaskWindow() {
  RedPacketWindows::Current().Open(CGBase::UserStrategy() == "D" ? "Red4SmallTaskWindow" : "Red2TaskWindow",
                                   std::any());
}

bool RedPacketGlobalConfig::ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener,
                                         bool needTips, bool needCount) {
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance())
    if (hub->CheckADTips()) return false;
  if (!adShowListener) adShowListener = std::make_shared<ads::AdShowListener>();
  RedPacketListener* listener = GetRedPacketListener();
  if (!listener) {
    adShowListener->onClose(position, nullptr);
    return true;
  }
  ads::TTListenerParams3 previous = adShowListener->onCloseListener;
  adShowListener->onCloseListener = [previous, needCount, needTips](const std::string& codeID,
                                                                   const ads::AdInfo* ad) {
    if (previous) previous(codeID, ad);
    if (needCount) CGADCount::SendStaticMessage(ad ? ad->price : 0.0, needTips, 1.0f, 1, nullptr);
  };
  return listener->ShowRewardAD(position, adShowListener, needTips);
}

bool RedPacketGlobalConfig::ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener) {
  if (RedPacketListener* listener = GetRedPacketListener()) return listener->ShowInterstitialAD(position, adShowListener);
  if (adShowListener) adShowListener->onClose(position, nullptr);
  return true;
}

void RedPacketGlobalConfig::ResetForTest() {
  State& s = S();
  if (s.errorSubscription) s.errorSubscription->Release();
  s = State();
  serverUrl.clear();
}

}  // namespace quvi::cashRedPacket

/*
 * Fills the table of callbacks used by the widgets with defaults that read the hub, the settings,
 * the listener and the window manager. Each callback looks up its source when it is called, not
 * when the table is built, so the table can be created before the hub or the settings exist.
 * Instance() builds the one shared table on first use, and Reset() puts the defaults back over
 * whatever was assigned since.
 */
#include "redpacket/core/RedPacketWidgetEnv.h"

#include "framework/ui/GameUIManager.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketListener.h"
#include "redpacket/core/RedPacketSoundEnum.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

namespace {
RedPacketWidgetEnv Defaults() {
  RedPacketWidgetEnv e;
  e.hubExists = [] { return GlobalRedPacketManager::Instance() != nullptr; };
  e.isLoginSuccess = [] {
    auto* hub = GlobalRedPacketManager::Instance();
    return hub && hub->isLoginSuccess;
  };
  e.tablesArrived = [] {
    auto* hub = GlobalRedPacketManager::Instance();
    return hub && hub->isInitModels;
  };
  e.loginDataEvent = []() -> framework::FEvent<>& { return GlobalRedPacketManager::LoginDataEvent(); };
  e.forceCloseModel = [] {
    return RedPacketGlobalConfig::isInit() ? RedPacketGlobalConfig::redPacketConfig().forceCloseModel
                                           : std::vector<std::string>{};
  };
  // No limit until the settings arrive.
  e.taskOpenCashLimit = [] {
    return RedPacketGlobalConfig::isInit() ? static_cast<double>(RedPacketGlobalConfig::redPacketConfig().taskOpenCashLimit)
                                           : 1e12;
  };
  e.isGameSoundMute = [] {
    RedPacketListener* listener = RedPacketGlobalConfig::GetRedPacketListener();
    return listener && listener->isGameSoundMute();
  };
  e.onPlaySound = [](int sound) {
    if (RedPacketListener* listener = RedPacketGlobalConfig::GetRedPacketListener())
      listener->OnPlaySound(static_cast<RedPacketSoundEnum>(sound));
  };
  e.trackEvent = [](const std::string& name) {
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
  };
  // Answers -1 when the window is not open, 0 when it is open but there is no window manager, and
  // the manager's count otherwise. IsBackTopWindow relies on the first two not being positive.
  e.layerAboveCount = [](const std::string& windowClass) {
    if (!RedPacketWindows::Current().IsOpen(windowClass)) return -1;
    framework::GameUIManager* windows = framework::GameUIManager::GetInstance();
    return windows ? windows->GetLayerThanTNum(windowClass) : 0;
  };
  e.redPacketStateChanged = [] { GlobalRedPacketManager::RedPacketStateChangeEvent().BroadCastEvent(); };
  return e;
}
}  // namespace

RedPacketWidgetEnv& RedPacketWidgetEnv::Instance() {
  static RedPacketWidgetEnv env = Defaults();
  return env;
}

// Assigns into the existing object, so references taken from Instance() stay valid and see the
// defaults again.
void RedPacketWidgetEnv::Reset() { Instance() = Defaults(); }

}  // namespace quvi::cashRedPacket

#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

namespace {
framework::FEvent<>& FallbackLoginDataEvent() {
  static framework::FEvent<> event;
  return event;
}

RedPacketWidgetEnv Defaults() {
  RedPacketWidgetEnv e;
  e.hubExists = [] { return false; };
  e.isLoginSuccess = [] { return false; };
  e.tablesArrived = [] { return false; };
  e.loginDataEvent = []() -> framework::FEvent<>& { return FallbackLoginDataEvent(); };
  e.forceCloseModel = [] { return std::vector<std::string>{}; };
  e.taskOpenCashLimit = [] { return 1e12; };  // no limit until the settings arrive
  e.isGameSoundMute = [] { return false; };
  e.onPlaySound = [](int) {};
  e.trackEvent = [](const std::string&) {};
  e.layerAboveCount = [](const std::string&) { return -1; };
  e.redPacketStateChanged = [] {};
  return e;
}
}  // namespace

RedPacketWidgetEnv& RedPacketWidgetEnv::Instance() {
  static RedPacketWidgetEnv env = Defaults();
  return env;
}

void RedPacketWidgetEnv::Reset() { Instance() = Defaults(); }

}  // namespace quvi::cashRedPacket

#pragma once
#include <functional>
#include <string>
#include <vector>
#include "framework/events/FEvent.h"

namespace quvi::cashRedPacket {

// What the shared red-packet widgets (entry icons, tips, flying coins, sounds)
// read from the hub, the settings and the window manager. The hub and the
// start-up code fill these; until then each default answers the safe minimum
// (not logged in, nothing forced closed, sound on, no window open).
struct RedPacketWidgetEnv {
  // Hub state.
  std::function<bool()> hubExists;
  std::function<bool()> isLoginSuccess;
  std::function<bool()> tablesArrived;
  // The hub's login-data event (raised after login and after the tables).
  std::function<framework::FEvent<>&()> loginDataEvent;
  // Settings: icons closed by configuration, and the money limit of the icons
  // that close when the player's total money reaches it.
  std::function<std::vector<std::string>()> forceCloseModel;
  std::function<double()> taskOpenCashLimit;
  // The listener's sound switch and its sound notice.
  std::function<bool()> isGameSoundMute;
  std::function<void(int soundEnum)> onPlaySound;
  // Analytics through the hub's gateway.
  std::function<void(const std::string& name)> trackEvent;
  // Window manager: how many open windows of a higher layer lie above the
  // window of that class; -1 when it is not open.
  std::function<int(const std::string& windowClass)> layerAboveCount;
  // The strategy-E "packet waiting" event fired when the fly-in lands.
  std::function<void()> redPacketStateChanged;

  static RedPacketWidgetEnv& Instance();
  static void Reset();
};

}  // namespace quvi::cashRedPacket

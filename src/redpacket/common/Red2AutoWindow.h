#pragma once
#include <string>

#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2AutoWindowCtrl;

// Strategy B's head-up window over the board: the sign-in, red-rain and
// lottery entries (each shown while its switch is on), the wallet and a
// level-pass button. It has no close control; the hub opens and closes it.
class Red2AutoWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;

  // Stores the next level and pass and reports the pass to the hub.
  static void SendNextGamePass();
  // Which entries the switches show now.
  struct Entries {
    bool sign = false, redRain = false, lottery = false;
  };
  static Entries VisibleEntries();

  Red2AutoWindowCtrl* ctrl = nullptr;

 private:
  static void WireEntry(engine::GameObject* plane, const std::string& planeClass, const std::string& windowClass);
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <memory>

#include "framework/events/IRelease.h"
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class CountData;
class RedRainCountWindowCtrl;

// Tells how long until the next red rain. It follows the hub's red-rain
// countdown tick by tick and closes itself once the rain is ready (also when
// opened after the countdown already ended).
class RedRainCountWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnCreate() override;
  void OnClose() override;

  // One tick of any countdown; only the red rain's counts.
  void Refresh(CountData* countData);
  // The hub's red-rain countdown is over (or there is none to wait for).
  static bool RainReady();

  RedRainCountWindowCtrl* ctrl = nullptr;

 private:
  void CloseSelf();
  std::unique_ptr<framework::IRelease> countSub_;
  bool created_ = false;
  bool closePending_ = false;
  bool closed_ = false;
};

}  // namespace quvi::cashRedPacket

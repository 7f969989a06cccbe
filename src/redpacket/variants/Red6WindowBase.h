#pragma once
#include <memory>
#include <string>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace engine {
class RectTransform;
}

namespace quvi::cashRedPacket {

// Base of the strategy-F windows that show a banner or a native ad half a
// second after opening and a close button that appears 2 s late. The timer
// runs as a per-frame action of the window's controller, so it ends with the
// window's layout.
class Red6WindowBase : public framework::WindowBase {
 public:
  static constexpr float kAdDelay = 0.5f;
  static constexpr float kDelayCloseSeconds = 2.0f;

  void RefreshData() override;
  void OnClose() override;

  virtual bool isShowBanner() const { return false; }
  // The native-ad slot, or null for none.
  virtual engine::RectTransform* showNative() const { return nullptr; }

  // Hides the button and shows it again 2 s after the window was refreshed.
  void AddFWindowDelayClose(engine::Button* button);
  // One frame of the late-ads timer (the controller calls it).
  void Tick(float deltaTime);
  // "quvi.cashRedPacket.Red6RequestRedPacketWindow" for that window.
  std::string FullClassName() const { return "quvi.cashRedPacket." + className(); }

  bool isShowingBanner = false;
  bool isShowingNative = false;
  bool isHideingDelayButton = false;
  float timer = 0;
  engine::Ref<engine::Button> delayButton;

 protected:
  // Set on close: delayed work of a closed window does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 private:
  bool ticking_ = false;
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <memory>

namespace engine {
struct LayoutAsset;
}

namespace framework {

class WindowBase;

// Puts the dimming mask ("UIAutoMask") behind a window's content: the first
// child of the window's layout root, so the open animation does not scale it.
// A click on it runs the window's mask action, when the window set one.
class MaskScreenManager {
 public:
  static constexpr const char* MaskAsset = "UIAutoMask";
  static constexpr const char* MaskName = "UIAutoMask_Created by Mask ScreenManager";

  static MaskScreenManager& GetInstance();
  void Show(WindowBase* window, float alpha);
  void AttachEvent(WindowBase* window, float alpha);

 private:
  std::shared_ptr<const engine::LayoutAsset> goAutoMask;
};

}  // namespace framework

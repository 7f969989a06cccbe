#pragma once
#include <string>

namespace engine {
class RectTransform;
}

namespace quvi::cashRedPacket {

// Shows and hides the native ad in a window's ad rectangle, only while the
// game listener allows native ads (read live on every call).
class Red2NativeAdSlot {
 public:
  static void Show(engine::RectTransform* rect, const std::string& position);
  static void Hide();
};

}  // namespace quvi::cashRedPacket

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace quvi::cashRedPacket {

// Squat screens (height / width below 1.35) fit the canvas by height, taller
// ones by width.
class RedPacketCanvasFix : public engine::Component {
 public:
  RedPacketCanvasFix() { wantsUpdate_ = false; }
  engine::Ref<engine::CanvasScaler> canvasScaler;
  float fix = 1.7777778f;

  void Awake() override;
  // 1 (match height) or 0 (match width) for a screen of that size.
  static float MatchFor(int width, int height);
};

}  // namespace quvi::cashRedPacket

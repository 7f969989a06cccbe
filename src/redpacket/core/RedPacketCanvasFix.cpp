/*
 * Picks once, in Awake, whether the canvas scaler matches width or height, from the screen's
 * proportions at that moment.
 */
#include "redpacket/core/RedPacketCanvasFix.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketCanvasFix);

float RedPacketCanvasFix::MatchFor(int width, int height) {
  // Avoids dividing by zero. Otherwise 1536 x 2048 gives 1.33 and so 1, while 1080 x 1920 gives
  // 1.78 and so 0.
  if (width <= 0) return 0;
  return static_cast<float>(height) / static_cast<float>(width) < 1.35f ? 1.f : 0.f;
}

void RedPacketCanvasFix::Awake() {
  canvasScaler = engine::Ref<engine::CanvasScaler>(GetComponent<engine::CanvasScaler>());
  if (auto* scaler = canvasScaler.get())
    scaler->matchWidthOrHeight = MatchFor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace quvi::cashRedPacket

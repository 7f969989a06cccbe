/*
 * Counts Update calls and turns them into an average frame rate once per interval, using real time
 * so that the measure does not depend on game time.
 */
#include "framework/components/FpsDisplay.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace framework {

REGISTER_COMPONENT(FpsDisplay);

void FpsDisplay::Start() {
  if (!text) text = GetComponent<engine::Text>();
  lastInterval = engine::Time::realtimeSinceStartup();
  frames = 0;
}

void FpsDisplay::Update() {
  ++frames;
  double now = engine::Time::realtimeSinceStartup();
  if (now > lastInterval + updateInterval) {
    // Divides by the time really elapsed, not by updateInterval: 31 frames in 0.52 s give 59.6,
    // shown as 59.
    fps_ = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
    if (text) text->SetText("FPS：" + std::to_string(static_cast<int>(std::trunc(fps_))));
  }
}

}  // namespace framework

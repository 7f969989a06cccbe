/*
 * Publishes one app-wide target frame rate, both as a setting and through targetFrameRate(), which
 * returns 0 until an FPS component has run Awake.
 */
#include "framework/components/FPS.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Settings.h"

namespace framework {

REGISTER_COMPONENT(FPS);

namespace {
int g_target = 0;
}

void FPS::Awake() {
  g_target = kTargetFrameRate;
  engine::Settings::Set("app.targetFrameRate", std::to_string(kTargetFrameRate));
}

int FPS::targetFrameRate() { return g_target; }

}  // namespace framework

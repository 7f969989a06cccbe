#include "platform/core/Time.h"

namespace engine {

void Time::SetTimeScale(float scale) { state().timeScale = scale > 0.f ? scale : 0.0; }

void Time::BeginFrame(double unscaledDelta, double realtime) {
  State& s = state();
  if (unscaledDelta < 0) unscaledDelta = 0;
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.time += s.deltaTime;
  s.realtime = realtime;
  ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

}  // namespace engine

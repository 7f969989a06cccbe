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

void Time::SetFixedDeltaTime(float step) {
  if (step > 0.f) state().fixedDeltaTime = step;
}

int Time::RunFixedSteps(void (*step)()) {
  constexpr int kMaxSteps = 8;
  constexpr double kEpsilon = 1e-6;
  State& s = state();
  int steps = 0;
  while (s.fixedTime + s.fixedDeltaTime <= s.time + kEpsilon) {
    if (steps == kMaxSteps) {
      s.fixedTime = s.time;
      break;
    }
    s.fixedTime += s.fixedDeltaTime;
    double frameDelta = s.deltaTime;
    s.deltaTime = s.fixedDeltaTime;
    step();
    s.deltaTime = frameDelta;
    ++steps;
  }
  return steps;
}

}  // namespace engine

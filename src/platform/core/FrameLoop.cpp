/*
 * Drives one engine frame as BeginFrame, Update and EndFrame, in that order; Step chains the three
 * for callers without a window. Time moves first, so everything in Update sees the new frame's
 * values.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/Input.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {

void FrameLoop::BeginFrame(double unscaledDelta, double realtime) {
  Time::BeginFrame(unscaledDelta, realtime);
}

void FrameLoop::Update() {
  Scene& scene = Scene::Current();
  FrameHooks::Run(FramePhase::Input);
  MainThreadQueue::Drain();
  scene.RunDelayedDestroys();
  scene.RunStart();
  Time::RunFixedSteps([] { Scene::Current().RunFixedUpdate(); });
  scene.RunUpdate();
  RoutineScheduler::Instance().Tick();
  FrameHooks::Run(FramePhase::AfterUpdate);
  scene.RunLateUpdate();
  FrameHooks::Run(FramePhase::Tweens);
  FrameHooks::Run(FramePhase::Layout);
}

void FrameLoop::EndFrame() {
  FrameHooks::Run(FramePhase::EndOfFrame);
  // Runs after the EndOfFrame hooks, so those can still touch objects destroyed earlier in the
  // frame.
  Scene::Current().FreeDestroyed();
  // Cleared last, so input fed before Update stays readable through the hooks above.
  Input::EndFrame();
}

void FrameLoop::Step(double delta) {
  BeginFrame(delta, Time::realtimeSinceStartup() + delta);
  Update();
  EndFrame();
}

void FrameLoop::Run(int frames, double delta) {
  for (int i = 0; i < frames; ++i) Step(delta);
}

}  // namespace engine

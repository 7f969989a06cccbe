#pragma once

namespace engine {

// Frame time, read by components and routines. The frame loop advances it
// once per frame before any Update; in headless runs the step is fixed, so a
// run of N frames is the same every time.
class Time {
 public:
  // Game time: scaled by timeScale, zero while paused.
  static float deltaTime() { return float(state().deltaTime); }
  static double time() { return state().time; }
  // Unscaled time, for UI that keeps moving in a pause.
  static float unscaledDeltaTime() { return float(state().unscaledDeltaTime); }
  static double unscaledTime() { return state().unscaledTime; }
  // Seconds since start-up; in fixed-step runs it advances by the step too.
  static double realtimeSinceStartup() { return state().realtime; }
  // 1 in the first frame, 0 before it.
  static int frameCount() { return state().frameCount; }
  static float timeScale() { return float(state().timeScale); }
  // Negative scales are taken as 0.
  static void SetTimeScale(float scale);
  // Step of FixedUpdate in game time (default 0.02 s); inside FixedUpdate
  // deltaTime reads it too. fixedTime is the game time of the last step.
  static float fixedDeltaTime() { return float(state().fixedDeltaTime); }
  static double fixedTime() { return state().fixedTime; }
  static void SetFixedDeltaTime(float step);

  // Starts a frame: unscaledDelta seconds passed since the last one, and the
  // real clock now reads realtime.
  static void BeginFrame(double unscaledDelta, double realtime);
  // Back to the state before the first frame (tests, a new run).
  static void Reset();
  // Runs step() once per fixed step due by this frame's game time (at most
  // a few; a long stall drops the rest, as the step would never catch up).
  static int RunFixedSteps(void (*step)());

 private:
  struct State {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    int frameCount = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace engine

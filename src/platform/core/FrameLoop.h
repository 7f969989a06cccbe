#pragma once

namespace engine {

// The engine's part of a frame, without SDL: the application wraps it with
// event polling, rendering and present; tests call Step.
class FrameLoop {
 public:
  // Starts the frame: advances Time.
  static void BeginFrame(double unscaledDelta, double realtime);
  // After input was fed: Input hooks, main-thread queue, delayed destroys,
  // Start, FixedUpdate steps, Update, routines, AfterUpdate hooks, LateUpdate, Tweens and
  // Layout hooks.
  static void Update();
  // After present: EndOfFrame hooks, then destroyed objects are freed and
  // the frame's input is cleared.
  static void EndFrame();

  // A whole frame of delta seconds (real time advances by the same), with no
  // rendering. Fed input counts for this frame.
  static void Step(double delta = 1.0 / 60.0);
  // Steps n frames.
  static void Run(int frames, double delta = 1.0 / 60.0);
};

}  // namespace engine

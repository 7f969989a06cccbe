#pragma once
#include <memory>
#include <optional>

#include "platform/app/AppOptions.h"
#include "platform/app/InputScript.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class FrameClock;

// Owns the window, the renderer and the frame loop. A frame: time, SDL
// events and scripted input, then FrameLoop::Update (input hooks,
// main-thread queue, Start, Update, routines, LateUpdate, tweens, layout),
// render hooks, screenshot on the last frame, present, FrameLoop::EndFrame
// (end-of-frame hooks, destroyed objects freed). Startup hooks run before the
// first frame, exit hooks after the last, then the current scene is torn
// down (objects made before Run, in main or a test, take part in the run).
class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the frame loop; returns the process exit code.
  int Run();

  const AppOptions& options() const { return options_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool hasFocus() const { return focused_; }
  bool paused() const { return paused_; }

  // The running application, or null (tests without a window).
  static Application* Current();
  // Ends the run after the current frame with this exit code.
  static void Quit(int exitCode = 0);

 private:
  bool Init();
  void PollEvents();
  void HandleEvent(const SDL_Event& e);
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  void DrawBackground();
  bool SaveScreenshot(const std::string& path);
  void Shutdown();

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<InputScript> script_;
  std::unique_ptr<FrameClock> frameClock_;
  bool running_ = true;
  int exitCode_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  bool sdlStarted_ = false;
};

}  // namespace engine

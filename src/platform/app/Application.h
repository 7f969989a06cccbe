#pragma once
#include "platform/app/AppOptions.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Owns the window, the renderer and the frame loop.
class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the frame loop; returns the process exit code.
  int Run();

  const AppOptions& options() const { return options_; }

 private:
  bool Init();
  void RenderFrame();
  bool SaveScreenshot(const std::string& path);

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine

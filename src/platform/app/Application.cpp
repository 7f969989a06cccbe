#include "platform/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Application::Init() {
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("SDL init failed: ") + SDL_GetError());
    return false;
  }
  Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow("HexMerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (!window_) {
    Debug::LogError(std::string("window creation failed: ") + SDL_GetError());
    return false;
  }
  Uint32 rflags = options_.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError(std::string("renderer creation failed: ") + SDL_GetError());
    return false;
  }
  return true;
}

void Application::RenderFrame() {
  // Background gradient of the game screen, top to bottom.
  const int h = options_.height;
  for (int y = 0; y < h; ++y) {
    float t = h > 1 ? float(y) / float(h - 1) : 0.f;
    SDL_SetRenderDrawColor(renderer_, Uint8(0xFF), Uint8(0xE9 + (0xC9 - 0xE9) * t),
                           Uint8(0xC7 + (0x8A - 0xC7) * t), 255);
    SDL_RenderDrawLine(renderer_, 0, y, options_.width, y);
  }
}

bool Application::SaveScreenshot(const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                  SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels,
                                 s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Debug::LogError("screenshot failed: " + path + ": " + SDL_GetError());
  return ok;
}

int Application::Run() {
  if (!Init()) return 1;
  const Uint32 frameMs = 1000 / Uint32(options_.fps);
  bool running = true;
  for (int frame = 0; running && (options_.frames < 0 || frame < options_.frames); ++frame) {
    Uint32 start = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
    }
    RenderFrame();
    bool last = options_.frames >= 0 && frame + 1 == options_.frames;
    if (last && !options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) return 1;
    SDL_RenderPresent(renderer_);
    if (!options_.headless) {
      Uint32 spent = SDL_GetTicks() - start;
      if (spent < frameMs) SDL_Delay(frameMs - spent);
    }
  }
  return 0;
}

}  // namespace engine

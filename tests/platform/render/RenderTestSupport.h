/*
 * Lets render tests draw without a window and read the result back as pixels, which they compare
 * within a tolerance.
 */
#pragma once
#include <SDL.h>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace engine::testing {

// A software renderer drawing into a memory surface, attached as the engine's renderer.
class SurfaceTarget {
 public:
  SurfaceTarget(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    Renderer::Get().Attach(renderer_);
  }
  ~SurfaceTarget() {
    // Undone in reverse order: the engine lets go of the renderer before it is destroyed, and the
    // renderer goes before the surface it draws on.
    Renderer::Get().Detach();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Color32 At(int x, int y) const {
    // Rows are `pitch` bytes apart, which may exceed 4 * w. The coordinates must lie inside the
    // surface.
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Compares red, green and blue only; alpha is ignored.
inline bool Near(Color32 a, Color32 b, int tol = 12) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace engine::testing

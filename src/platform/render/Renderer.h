#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

struct SDL_Renderer;

namespace engine {

class Texture;

// One vertex in screen pixels; the same layout as SDL_Vertex.
struct Vertex {
  float x = 0, y = 0;
  Color32 color;
  float u = 0, v = 0;
};

struct RectInt {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectInt&) const = default;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  RectInt Intersect(const RectInt& o) const;
};

// The only door to SDL's renderer. Triangles are collected into one batch while
// the texture and the clip rectangle stay the same, and sent in one
// SDL_RenderGeometry call when either changes or the frame ends.
class Renderer {
 public:
  static Renderer& Get();

  // The renderer in use; textures are created against it. Detach before destroying it.
  void Attach(SDL_Renderer* renderer);
  void Detach();
  SDL_Renderer* sdl() const { return sdl_; }
  // Changes with every Attach and Detach; textures made under another
  // generation belong to a renderer that is gone.
  uint32_t generation() const { return generation_; }
  // Output size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  void BeginFrame(const Color& clear);
  // Adds triangles; texture null draws vertex colours only.
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount);
  // Reserves vertexCount vertices (filled by the caller through the returned
  // pointer, valid until the next call) and adds the indices, relative to them.
  Vertex* Append(const Texture* texture, int vertexCount, const int* indices, int indexCount);
  // Adds a quad given its corners in order: bottom-left, top-left, top-right, bottom-right
  // (screen y grows downwards, so "bottom" is the larger y) and a uv rectangle.
  void DrawQuad(const Texture* texture, const float* xy8, float u0, float v0, float u1, float v1,
                Color32 color);
  // Clips what follows to a rectangle in pixels; null clears the clip.
  void SetClip(const RectInt* clip);
  void Flush();
  void EndFrame();

  // With submit off, batches are built but never sent to SDL (benchmarks
  // measure the CPU work outside drawing this way).
  void SetSubmit(bool submit) { submit_ = submit; }

  // Counters of the frame in progress (or the last frame after EndFrame).
  struct Stats {
    int batches = 0;    // runs of one texture and clip
    int drawCalls = 0;  // SDL calls (the software renderer copies rectangles one by one)
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  void SubmitGeometry(const int* indices, int count);
  SDL_Renderer* sdl_ = nullptr;
  uint32_t generation_ = 1;
  int width_ = 0, height_ = 0;
  const Texture* batchTexture_ = nullptr;
  bool clipOn_ = false;
  bool submit_ = true;
  bool software_ = false;
  RectInt clip_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  Stats stats_;
};

}  // namespace engine

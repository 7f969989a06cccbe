#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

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
  bool empty() const { return w <= 0 || h <= 0; }
};

// The only door to SDL's renderer. Triangles are collected into one batch while
// the texture and the clip rectangle stay the same, and sent in one
// SDL_RenderGeometry call when either changes or the frame ends.
//
// Retained frames (the application's) record the draws instead of sending them;
// Composite then compares the frame with the last one and redraws only the areas
// where they differ, onto a target that keeps its pixels from frame to frame, so
// a still screen costs no drawing and a small animation only its own area.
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

  // Starts a frame filled with `clear` (in retained frames: drops what was
  // recorded so far in this frame).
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

  // Switches to retained frames (or back to drawing at once).
  void SetRetained(bool on);
  bool retained() const { return retained_; }
  // Ends a retained frame: draws what changed (and copies the canvas to the
  // output, where there is one). False when the frame shows exactly what the last one
  // showed: nothing was drawn and there is nothing new to present.
  bool Composite();
  // Retained frames go into a canvas texture of their own, copied to the output
  // whole, unless the output keeps its pixels between frames (the software
  // renderer's does). Always: a canvas on every renderer (tests of that path).
  void SetAlwaysCanvas(bool on);
  // Whether long-unchanged bottom layers are drawn once into a texture that
  // redraws start from (on by default).
  void SetBakeLayers(bool on);
  // Items of the current frame taken from baked layers in the last Composite.
  size_t bakedItems() const { return baked_; }
  // The next Composite redraws the whole frame (the output was lost or resized).
  void Invalidate() { invalid_ = true; }
  // Pixels of the last composited frame (retained) or of the output, in an SDL
  // pixel format; false (SDL's error set) when they cannot be read.
  bool ReadPixels(uint32_t format, void* pixels, int pitch);
  // Areas the last Composite redrew, in pixels.
  const std::vector<RectInt>& redrawn() const { return redrawn_; }

  // A texture going away: freed at once unless a recorded draw still uses it,
  // then after that draw was made.
  void Release(const Texture* texture, SDL_Texture* handle);

  // Counters of the frame in progress (or the last frame after EndFrame or Composite).
  struct Stats {
    int batches = 0;    // runs of one texture and clip
    int drawCalls = 0;  // SDL calls (the software renderer copies rectangles one by one)
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  // One draw call of a retained frame.
  struct Item {
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;
    int textureW = 0, textureH = 0;
    int firstIndex = 0, indexCount = 0;  // into the frame's indices (absolute vertex numbers)
    bool clipOn = false;
    RectInt clip;
    // Filled when the frame is composited.
    uint64_t hash = 0;
    RectInt bounds;      // pixels it may touch (clip applied)
    bool exact = true;   // draws the same pixels when clipped further (no scaled copy)
  };
  struct Frame {
    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Color32 clear{0, 0, 0, 255};
  };

  void Submit(SDL_Texture* tex, int texW, int texH, const Vertex* vertices, int vertexCount,
              const int* indices, int indexCount);
  void SubmitGeometry(SDL_Texture* tex, const Vertex* vertices, int vertexCount,
                      const int* indices, int count);
  Item& Record(const Texture* texture);
  void Measure(Item& item) const;
  static bool Same(const Frame& fa, const Item& a, const Frame& fb, const Item& b);
  void DiffFrames();
  void AddDirty(RectInt r);
  void ExpandForInexact();
  // Redraws an area with items [from, to), over the baked layers when from > 0.
  void Redraw(const RectInt& area, size_t from, size_t to);
  SDL_Texture* MakeTarget(int w, int h);
  // Items of this frame drawn in the baked layers (0: none, or they changed).
  size_t UseBake();
  void MaybeBake();
  void DropBake();
  // Readies what retained frames are drawn onto; false when nothing keeps
  // pixels from one frame to the next.
  bool PrepareTarget();
  void FreeReleased();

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

  bool retained_ = false;
  bool invalid_ = true;
  bool alwaysCanvas_ = false;
  SDL_Texture* canvas_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  Frame frame_, last_;
  std::vector<RectInt> dirty_, redrawn_;
  std::vector<int> batch_;
  std::vector<char> matchedLast_, matchedNow_;
  std::vector<int> trace_;
  std::vector<SDL_Texture*> released_;
  // Baked bottom layers: the first baked_ items of bakeFrame_, drawn into bake_.
  bool bakeLayers_ = true;
  SDL_Texture* bake_ = nullptr;
  size_t baked_ = 0;
  Frame bakeFrame_;
  size_t prefix_ = 0;        // items at the start equal to the last frame's
  size_t streakPrefix_ = 0;  // the least such run over the current streak
  int streak_ = 0;           // changed frames in a row with a long unchanged run
};

}  // namespace engine

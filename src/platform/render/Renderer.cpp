#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "platform/render/Texture.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

RectInt RectInt::Intersect(const RectInt& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Renderer& Renderer::Get() {
  static Renderer instance;
  return instance;
}

void Renderer::Attach(SDL_Renderer* renderer) {
  if (renderer != sdl_) ++generation_;
  sdl_ = renderer;
  batchTexture_ = nullptr;
  width_ = height_ = 0;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  vertices_.reserve(16384);
  indices_.reserve(24576);
}

void Renderer::Detach() {
  ++generation_;
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  sdl_ = nullptr;
}

void Renderer::BeginFrame(const Color& clear) {
  stats_ = {};
  if (!sdl_) return;
  SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipOn_ = false;
  Color32 c = Color32::From(clear);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

void Renderer::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
  if (!sdl_ || vertexCount <= 0 || indexCount <= 0) return;
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

Vertex* Renderer::Append(const Texture* texture, int vertexCount, const int* indices,
                         int indexCount) {
  if (!sdl_ || vertexCount <= 0 || indexCount <= 0) return nullptr;
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  size_t base = vertices_.size();
  vertices_.resize(base + size_t(vertexCount));
  for (int i = 0; i < indexCount; ++i) indices_.push_back(int(base) + indices[i]);
  return vertices_.data() + base;
}

void Renderer::DrawQuad(const Texture* texture, const float* xy, float u0, float v0, float u1,
                        float v1, Color32 color) {
  Vertex q[4] = {{xy[0], xy[1], color, u0, v1},
                 {xy[2], xy[3], color, u0, v0},
                 {xy[4], xy[5], color, u1, v0},
                 {xy[6], xy[7], color, u1, v1}};
  static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
  DrawTriangles(texture, q, 4, kQuad, 6);
}

void Renderer::SetClip(const RectInt* clip) {
  bool on = clip != nullptr;
  if (on == clipOn_ && (!on || *clip == clip_)) return;
  Flush();
  clipOn_ = on;
  if (on) clip_ = *clip;
  if (!sdl_) return;
  if (on) {
    SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(sdl_, &r);
  } else {
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
}

void Renderer::Flush() {
  if (!sdl_ || indices_.empty()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  bool skip = clipOn_ && (clip_.w <= 0 || clip_.h <= 0);
  if (!skip) {
    SDL_RenderGeometry(sdl_, batchTexture_ ? batchTexture_->handle() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       int(vertices_.size()), indices_.data(), int(indices_.size()));
    ++stats_.drawCalls;
    stats_.triangles += int(indices_.size() / 3);
  }
  vertices_.clear();
  indices_.clear();
}

void Renderer::EndFrame() {
  Flush();
  batchTexture_ = nullptr;
  SetClip(nullptr);
}

}  // namespace engine

#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
  SDL_RendererInfo info;
  software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
  if (!sdl_ || !submit_) return;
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
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, q, 4, kQuad, 6);
}

void Renderer::SetClip(const RectInt* clip) {
  bool on = clip != nullptr;
  if (on == clipOn_ && (!on || *clip == clip_)) return;
  Flush();
  clipOn_ = on;
  if (on) clip_ = *clip;
  if (!sdl_ || !submit_) return;
  if (on) {
    SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(sdl_, &r);
  } else {
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
}

namespace {

bool Same(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Two triangles (a, b, c), (a, c, d) making an axis-aligned rectangle of one
// colour with an axis-aligned texture area: drawn as one copy.
bool AsRect(const Vertex* v, const int* i, SDL_FRect& dst, SDL_Rect& src, const Texture* tex) {
  if (i[3] != i[0] || i[4] != i[2]) return false;
  const Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
  if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
  if (!Same(a.x, b.x) || !Same(c.x, d.x) || !Same(b.y, c.y) || !Same(a.y, d.y)) return false;
  if (!Same(a.u, b.u) || !Same(c.u, d.u) || !Same(b.v, c.v) || !Same(a.v, d.v)) return false;
  // Mirrored copies take the triangle path.
  if ((c.x - a.x) * (c.u - a.u) < 0 || (c.y - a.y) * (c.v - a.v) < 0) return false;
  float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x);
  float y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
  dst = {x0, y0, x1 - x0, y1 - y0};
  if (tex) {
    float u0 = std::min(a.u, c.u) * float(tex->width()), u1 = std::max(a.u, c.u) * float(tex->width());
    float v0 = std::min(a.v, c.v) * float(tex->height()), v1 = std::max(a.v, c.v) * float(tex->height());
    src = {int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
    if (src.w <= 0 || src.h <= 0) return false;
  }
  return true;
}

}  // namespace

void Renderer::SubmitGeometry(const int* indices, int count) {
  if (count <= 0) return;
  SDL_RenderGeometry(sdl_, batchTexture_ ? batchTexture_->handle() : nullptr,
                     reinterpret_cast<const SDL_Vertex*>(vertices_.data()), int(vertices_.size()),
                     indices, count);
  ++stats_.drawCalls;
}

void Renderer::Flush() {
  if (!sdl_ || indices_.empty()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  bool skip = (clipOn_ && (clip_.w <= 0 || clip_.h <= 0)) || !submit_;
  if (!skip) {
    stats_.triangles += int(indices_.size() / 3);
    ++stats_.batches;
    if (!software_) {
      SubmitGeometry(indices_.data(), int(indices_.size()));
    } else {
      // The software renderer rasterises triangles slowly but copies and
      // fills rectangles fast: rectangles go as copies, the rest as geometry,
      // in order.
      SDL_Texture* tex = batchTexture_ ? batchTexture_->handle() : nullptr;
      int n = int(indices_.size()), runStart = 0, i = 0;
      while (i + 6 <= n) {
        SDL_FRect dst;
        SDL_Rect src;
        if (!AsRect(vertices_.data(), indices_.data() + i, dst, src, batchTexture_)) {
          i += 3;
          continue;
        }
        SubmitGeometry(indices_.data() + runStart, i - runStart);
        Color32 c = vertices_[size_t(indices_[size_t(i)])].color;
        // Whole pixels; a copy within a pixel of its source size is made 1:1,
        // which takes SDL's fast unscaled blit.
        int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
        SDL_Rect d{x0, y0, int(std::lround(dst.x + dst.w)) - x0, int(std::lround(dst.y + dst.h)) - y0};
        if (tex) {
          if (std::abs(d.w - src.w) <= 1) d.w = src.w;
          if (std::abs(d.h - src.h) <= 1) d.h = src.h;
          SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
          SDL_SetTextureAlphaMod(tex, c.a);
          SDL_RenderCopy(sdl_, tex, &src, &d);
        } else {
          SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
          SDL_RenderFillRect(sdl_, &d);
        }
        ++stats_.drawCalls;
        i += 6;
        runStart = i;
      }
      SubmitGeometry(indices_.data() + runStart, n - runStart);
      if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
      }
    }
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

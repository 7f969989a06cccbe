/*
 * Collects triangles and sends them to SDL in one of two ways. In immediate mode draws that share
 * texture and clip gather in a batch, which Flush submits when either changes. In retained mode
 * draws are recorded into frame_, and Composite compares them with last_, repaints the areas that
 * differ and swaps the two. Both ways end in Submit, which turns rectangles into copies or fills
 * on a software renderer. Unchanged bottom layers can also be kept as a texture, from which
 * repaints start.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine {

// SubmitGeometry passes Vertex arrays to SDL by a pointer cast, so size and offsets have to agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// Rectangles that do not meet give zero width or height, not a negative one: spans 0..10 and
// 10..20 have width 0.
RectInt RectInt::Intersect(const RectInt& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {

// The bounding box of both, which may include pixels that belong to neither.
RectInt Union(const RectInt& a, const RectInt& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const RectInt& a, const RectInt& b) { return !a.Intersect(b).empty(); }

bool Inside(const RectInt& inner, const RectInt& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long long Area(const RectInt& r) { return r.empty() ? 0 : (long long)r.w * r.h; }

bool Same(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Two triangles (a, b, c), (a, c, d) making an axis-aligned rectangle of one
// colour with an axis-aligned texture area: drawn as one copy.
bool AsRect(const Vertex* v, const int* i, SDL_FRect& dst, SDL_Rect& src, bool textured, int texW,
            int texH) {
  // Expects the index order 0, 1, 2, 0, 2, 3, as DrawQuad emits it.
  if (i[3] != i[0] || i[4] != i[2]) return false;
  const Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
  if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
  // The first two corners must share x and the next two y. A rectangle whose first edge is
  // horizontal fails this and is drawn as triangles.
  if (!Same(a.x, b.x) || !Same(c.x, d.x) || !Same(b.y, c.y) || !Same(a.y, d.y)) return false;
  if (!Same(a.u, b.u) || !Same(c.u, d.u) || !Same(b.v, c.v) || !Same(a.v, d.v)) return false;
  // Mirrored copies take the triangle path.
  if ((c.x - a.x) * (c.u - a.u) < 0 || (c.y - a.y) * (c.v - a.v) < 0) return false;
  float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x);
  float y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
  dst = {x0, y0, x1 - x0, y1 - y0};
  if (textured) {
    float u0 = std::min(a.u, c.u) * float(texW), u1 = std::max(a.u, c.u) * float(texW);
    float v0 = std::min(a.v, c.v) * float(texH), v1 = std::max(a.v, c.v) * float(texH);
    // Texture coordinates become texels: u from 0.25 to 0.5 on a texture 256 wide gives x 64 and
    // width 64. An area that rounds to nothing is left to the triangle path.
    src = {int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
    if (src.w <= 0 || src.h <= 0) return false;
  }
  return true;
}

// Whole pixels of a rectangle copy; within a pixel of its source size it is made
// 1:1, which takes SDL's fast unscaled blit.
SDL_Rect CopyRect(const SDL_FRect& dst, const SDL_Rect& src, bool textured) {
  // Both edges are rounded rather than the width, so neighbours meet without a gap: x 10.4 and
  // width 10.3 cover 10 to 21, and a rectangle starting at 20.7 begins at 21.
  int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
  SDL_Rect d{x0, y0, int(std::lround(dst.x + dst.w)) - x0, int(std::lround(dst.y + dst.h)) - y0};
  if (textured) {
    if (std::abs(d.w - src.w) <= 1) d.w = src.w;
    if (std::abs(d.h - src.h) <= 1) d.h = src.h;
  }
  return d;
}

// Callers chain fields by passing the last result back in as `h`. Equal hashes merely suggest
// equal data; Renderer::Same compares the vertices as well.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

}  // namespace

Renderer& Renderer::Get() {
  static Renderer instance;
  return instance;
}

void Renderer::Attach(SDL_Renderer* renderer) {
  if (renderer != sdl_) {
    ++generation_;
    // A canvas of another renderer went (or goes) with it.
    canvas_ = nullptr;
    // Cleared before DropBake, which would otherwise destroy a texture through a renderer that may
    // be gone.
    bake_ = nullptr;
    DropBake();
    // Forgotten without being destroyed, for the same reason as the canvas.
    released_.clear();
    invalid_ = true;
  }
  sdl_ = renderer;
  batchTexture_ = nullptr;
  width_ = height_ = 0;
  SDL_RendererInfo info;
  software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  vertices_.reserve(16384);
  indices_.reserve(24576);
}

// Has to run while the SDL renderer still exists. sdl_ is cleared last because FreeReleased and
// DropBake destroy textures only while it is set.
void Renderer::Detach() {
  FreeReleased();
  DropBake();
  if (sdl_ && canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  ++generation_;
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  frame_ = {};
  last_ = {};
  invalid_ = true;
  sdl_ = nullptr;
}

void Renderer::SetAlwaysCanvas(bool on) {
  if (on == alwaysCanvas_) return;
  alwaysCanvas_ = on;
  if (sdl_ && canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  // The kept pixels went with the canvas, so the next Composite must paint everything.
  invalid_ = true;
}

void Renderer::SetBakeLayers(bool on) {
  bakeLayers_ = on;
  if (!on) DropBake();
}

void Renderer::SetRetained(bool on) {
  if (on == retained_) return;
  // Comes before the switch, since Flush does nothing once retained_ is set and the open batch
  // would be left behind.
  Flush();
  retained_ = on;
  frame_ = {};
  last_ = {};
  invalid_ = true;
  DropBake();
  FreeReleased();
}

void Renderer::BeginFrame(const Color& clear) {
  stats_ = {};
  if (retained_) {
    frame_.items.clear();
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.clear = Color32::From(clear);
    // The background is opaque in this mode, so a change of its alpha alone does not cause a
    // repaint.
    frame_.clear.a = 255;
    clipOn_ = false;
    batchTexture_ = nullptr;
    return;
  }
  if (!sdl_ || !submit_) return;
  SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  SDL_RenderSetClipRect(sdl_, nullptr);
  clipOn_ = false;
  Color32 c = Color32::From(clear);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

// Copies the handle, id and size, so the item does not depend on the Texture object later on. The
// reference returned holds until the next item is recorded.
Renderer::Item& Renderer::Record(const Texture* texture) {
  Item it;
  if (texture) {
    it.texture = texture->handle();
    it.textureId = texture->id();
    it.textureW = texture->width();
    it.textureH = texture->height();
  }
  it.firstIndex = int(frame_.indices.size());
  it.clipOn = clipOn_;
  if (clipOn_) it.clip = clip_;
  frame_.items.push_back(it);
  return frame_.items.back();
}

void Renderer::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
  if (!sdl_ || vertexCount <= 0 || indexCount <= 0) return;
  if (retained_) {
    Item& it = Record(texture);
    // Indices are shifted to the shared vertex buffer: with 100 vertices already there, index 2
    // becomes 102.
    int base = int(frame_.vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) frame_.indices.push_back(base + indices[i]);
    it.indexCount = indexCount;
    return;
  }
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

// Reserves room for vertices that the caller fills in through the returned pointer. They must be
// filled before the next draw, clip change or flush, since the buffer may then move or be
// submitted. Returns null without a renderer or for empty input.
Vertex* Renderer::Append(const Texture* texture, int vertexCount, const int* indices,
                         int indexCount) {
  if (!sdl_ || vertexCount <= 0 || indexCount <= 0) return nullptr;
  std::vector<Vertex>& verts = retained_ ? frame_.vertices : vertices_;
  std::vector<int>& idx = retained_ ? frame_.indices : indices_;
  if (retained_) {
    Record(texture).indexCount = indexCount;
  } else if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  size_t base = verts.size();
  verts.resize(base + size_t(vertexCount));
  for (int i = 0; i < indexCount; ++i) idx.push_back(int(base) + indices[i]);
  return verts.data() + base;
}

void Renderer::DrawQuad(const Texture* texture, const float* xy, float u0, float v0, float u1,
                        float v1, Color32 color) {
  // Corners 0 and 1 share u, and 1 and 2 share v. That is the order AsRect looks for, so an
  // upright quad whose first two corners share x can become a copy.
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
  // Triangles already batched belong to the old clip and must go out under it. In retained mode
  // the clip is stored with each item instead.
  if (!retained_) Flush();
  clipOn_ = on;
  if (on) clip_ = *clip;
  if (retained_ || !sdl_ || !submit_) return;
  if (on) {
    SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(sdl_, &r);
  } else {
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
}

void Renderer::SubmitGeometry(SDL_Texture* tex, const Vertex* vertices, int vertexCount,
                              const int* indices, int count) {
  if (count <= 0) return;
  SDL_RenderGeometry(sdl_, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                     indices, count);
  ++stats_.drawCalls;
}

void Renderer::Submit(SDL_Texture* tex, int texW, int texH, const Vertex* vertices,
                      int vertexCount, const int* indices, int n) {
  if (n <= 0) return;
  stats_.triangles += n / 3;
  ++stats_.batches;
  if (!software_) {
    SubmitGeometry(tex, vertices, vertexCount, indices, n);
    return;
  }
  // The software renderer rasterises triangles slowly but copies and fills
  // rectangles fast: rectangles go as copies, the rest as geometry, in order.
  int runStart = 0, i = 0;
  while (i + 6 <= n) {
    SDL_FRect dst;
    SDL_Rect src;
    if (!AsRect(vertices, indices + i, dst, src, tex != nullptr, texW, texH)) {
      // Moves by one triangle, not two, because a rectangle may start at the next one.
      i += 3;
      continue;
    }
    SubmitGeometry(tex, vertices, vertexCount, indices + runStart, i - runStart);
    // AsRect accepted the quad only with one colour on all four corners, so the first corner
    // speaks for them.
    Color32 c = vertices[size_t(indices[size_t(i)])].color;
    SDL_Rect d = CopyRect(dst, src, tex != nullptr);
    if (tex) {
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
  SubmitGeometry(tex, vertices, vertexCount, indices + runStart, n - runStart);
  if (tex) {
    // Modulation stays on the texture after a copy, so it is set back to neutral for its next use.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
}

void Renderer::Flush() {
  if (retained_) return;
  if (!sdl_ || indices_.empty()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  // Nothing can show through an empty clip, so the batch is discarded unsent, as it is when
  // submitting is switched off.
  bool skip = (clipOn_ && (clip_.w <= 0 || clip_.h <= 0)) || !submit_;
  if (!skip) {
    SDL_Texture* tex = batchTexture_ ? batchTexture_->handle() : nullptr;
    Submit(tex, batchTexture_ ? batchTexture_->width() : 0, batchTexture_ ? batchTexture_->height() : 0,
           vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void Renderer::EndFrame() {
  // The last batch goes out under its own clip before the clip is removed.
  Flush();
  batchTexture_ = nullptr;
  SetClip(nullptr);
}

void Renderer::Release(const Texture* texture, SDL_Texture* handle) {
  if (!handle) return;
  if (retained_) {
    // Items recorded in this frame may still hold the handle, so it is destroyed after Composite
    // has drawn them.
    released_.push_back(handle);
    return;
  }
  if (texture == batchTexture_) {
    // The open batch still uses this texture and has to be drawn before it is destroyed.
    Flush();
    batchTexture_ = nullptr;
  }
  SDL_DestroyTexture(handle);
}

void Renderer::FreeReleased() {
  if (sdl_)
    for (SDL_Texture* t : released_) SDL_DestroyTexture(t);
  released_.clear();
}

// ---- Retained frames ----

void Renderer::Measure(Item& it) const {
  const Vertex* v = frame_.vertices.data();
  const int* idx = frame_.indices.data() + it.firstIndex;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  uint64_t h = 0xCBF29CE484222325ull;
  // The hash covers texture, clip and the vertices reached through the indices, but not the index
  // values. Those shift when an earlier draw gains or loses vertices, and an unchanged draw must
  // still match.
  h = Mix(h, &it.textureId, sizeof it.textureId);
  h = Mix(h, &it.clipOn, sizeof it.clipOn);
  if (it.clipOn) h = Mix(h, &it.clip, sizeof it.clip);
  for (int i = 0; i < it.indexCount; ++i) {
    const Vertex& p = v[idx[i]];
    h = Mix(h, &p, sizeof p);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  it.hash = h;
  // A pixel of margin for the rounding of copies and the coverage of triangles.
  RectInt b{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
  // Corners from x 10.2 to 20.5 give a box from 9 to 22, 13 wide.
  b.w = int(std::ceil(x1)) + 1 - b.x;
  b.h = int(std::ceil(y1)) + 1 - b.y;
  // A draw that lies wholly outside its clip or the screen ends up with empty bounds, so it marks
  // no area and is skipped by Redraw.
  if (it.clipOn) b = b.Intersect(it.clip);
  it.bounds = b.Intersect({0, 0, width_, height_});
  // Scaled copies sample differently when clipped: they are redrawn whole.
  it.exact = true;
  // Untextured draws and 1:1 copies may be repainted in part. A scaled copy makes the whole item
  // inexact, and on other renderers any texture does.
  if (it.texture && software_) {
    for (int i = 0; i + 6 <= it.indexCount;) {
      SDL_FRect dst;
      SDL_Rect src;
      if (!AsRect(v, idx + i, dst, src, true, it.textureW, it.textureH)) {
        i += 3;
        continue;
      }
      SDL_Rect d = CopyRect(dst, src, true);
      if (d.w != src.w || d.h != src.h) {
        it.exact = false;
        break;
      }
      i += 6;
    }
  } else if (it.texture) {
    it.exact = false;
  }
}

// The hash rules out most differing items cheaply; the comparison of vertices then makes sure a
// hash collision cannot pass a changed draw as equal. Vertices are looked up through each frame's
// own indices, so their place in the buffers does not matter.
bool Renderer::Same(const Frame& fa, const Item& a, const Frame& fb, const Item& b) {
  if (a.hash != b.hash || a.textureId != b.textureId || a.indexCount != b.indexCount ||
      a.clipOn != b.clipOn || (a.clipOn && !(a.clip == b.clip)))
    return false;
  const int* ia = fa.indices.data() + a.firstIndex;
  const int* ib = fb.indices.data() + b.firstIndex;
  for (int i = 0; i < a.indexCount; ++i)
    if (std::memcmp(&fa.vertices[size_t(ia[i])], &fb.vertices[size_t(ib[i])], sizeof(Vertex)) != 0)
      return false;
  return true;
}

void Renderer::AddDirty(RectInt r) {
  if (r.empty()) return;
  // Merged with whatever it overlaps, so the list stays a few disjoint areas.
  for (size_t i = 0; i < dirty_.size();) {
    if (Overlaps(dirty_[i], r)) {
      r = Union(r, dirty_[i]);
      dirty_.erase(dirty_.begin() + long(i));
      // The grown area may now reach entries that were passed over earlier, so the search starts
      // again.
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(r);
  constexpr size_t kMaxAreas = 16;
  while (dirty_.size() > kMaxAreas) {
    // Join the two whose union wastes the least.
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < dirty_.size(); ++i)
      for (size_t j = i + 1; j < dirty_.size(); ++j) {
        // Two 10 x 10 areas with a gap of 10 between them join to 30 x 10, so the waste is 300 -
        // 200 = 100. Listed areas are disjoint, which keeps this from going negative and leaves -1
        // free to mean that no pair was tried yet.
        long long waste = Area(Union(dirty_[i], dirty_[j])) - Area(dirty_[i]) - Area(dirty_[j]);
        if (best < 0 || waste < best) best = waste, bi = i, bj = j;
      }
    RectInt u = Union(dirty_[bi], dirty_[bj]);
    // bj is the larger index, so erasing it first leaves bi valid.
    dirty_.erase(dirty_.begin() + long(bj));
    dirty_.erase(dirty_.begin() + long(bi));
    // The union may overlap other areas and goes through the merge again. Two entries left and at
    // most one returns, so the recursion ends.
    AddDirty(u);
  }
}

void Renderer::DiffFrames() {
  // Any order-keeping matching of equal draws is sound: a pixel covered by
  // matched draws only is composed of the same draws in the same order as
  // before. The longest matching (Myers' diff) keeps the redrawn areas small.
  const int n = int(last_.items.size()), m = int(frame_.items.size());
  matchedLast_.assign(size_t(n), 0);
  matchedNow_.assign(size_t(m), 0);
  int lo = 0;
  while (lo < n && lo < m && Same(last_, last_.items[size_t(lo)], frame_, frame_.items[size_t(lo)])) {
    matchedLast_[size_t(lo)] = matchedNow_[size_t(lo)] = 1;
    ++lo;
  }
  // The number of leading draws shared by both frames, from which MaybeBake judges how much of the
  // bottom is steady.
  prefix_ = lo;
  int hiA = n, hiB = m;
  while (hiA > lo && hiB > lo && Same(last_, last_.items[size_t(hiA - 1)], frame_, frame_.items[size_t(hiB - 1)])) {
    --hiA;
    --hiB;
    matchedLast_[size_t(hiA)] = matchedNow_[size_t(hiB)] = 1;
  }
  // Only the middle between the common start and end is searched. For A B C D followed by A C D, A
  // matches from the front and D and C from the back; N is 1 and M is 0, so B alone is unmatched
  // and no search is needed.
  const int N = hiA - lo, M = hiB - lo;
  if (N > 0 && M > 0) {
    // Limits time and memory for frames that differ greatly. Past the limit `found` stays -1 and
    // the middle counts as changed, which repaints more but stays correct.
    constexpr int kMaxEdits = 256;
    const int maxD = std::min(N + M, kMaxEdits);
    // Diagonals run from -maxD to maxD and their neighbours are read as well. With maxD 2 the
    // width is 7 and the offset 3, so -3 to 3 map to 0 to 6.
    const int width = 2 * maxD + 3, off = maxD + 1;
    trace_.assign(size_t(width), 0);
    std::vector<int>& t = trace_;
    int found = -1;
    for (int d = 0; d <= maxD && found < 0; ++d) {
      // Row d of the trace holds V as it was before step d.
      t.resize(size_t(width) * size_t(d + 2));
      std::copy(t.begin() + long(width) * d, t.begin() + long(width) * (d + 1), t.begin() + long(width) * (d + 1));
      // Taken after the resize, which may move the buffer. Step d writes into row d + 1 and leaves
      // row d as it was for the walk back.
      int* v = t.data() + size_t(width) * size_t(d + 1);
      for (int k = -d; k <= d; k += 2) {
        // x counts draws of last_ and y draws of frame_, with k = x - y. Coming from k + 1 takes
        // in a new draw and keeps x; coming from k - 1 drops an old draw and adds one to x. The
        // start that reaches further wins.
        int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1] : v[off + k - 1] + 1;
        int y = x - k;
        while (x < N && y < M && Same(last_, last_.items[size_t(lo + x)], frame_, frame_.items[size_t(lo + y)])) ++x, ++y;
        v[off + k] = x;
        if (x >= N && y >= M) {
          found = d;
          break;
        }
      }
    }
    if (found >= 0) {
      int x = N, y = M;
      // Walks back from the end, repeating the choice made at step d on the row saved before it.
      // The diagonal part of a step is a run of equal draws, which is marked as matched; at d = 0
      // it leads back to the start.
      for (int d = found; d >= 0; --d) {
        const int* v = t.data() + size_t(width) * size_t(d);  // V before step d
        int k = x - y;
        int pk = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? k + 1 : k - 1;
        int px = d == 0 ? 0 : v[off + pk];
        int py = d == 0 ? 0 : px - pk;
        while (x > px && y > py) {
          --x;
          --y;
          matchedLast_[size_t(lo + x)] = matchedNow_[size_t(lo + y)] = 1;
        }
        x = px;
        y = py;
      }
    }
  }
  // Draws that vanished mark the place they leave, and new ones the place they take. A moved draw
  // does both.
  for (int i = 0; i < n; ++i)
    if (!matchedLast_[size_t(i)]) AddDirty(last_.items[size_t(i)].bounds);
  for (int i = 0; i < m; ++i)
    if (!matchedNow_[size_t(i)]) AddDirty(frame_.items[size_t(i)].bounds);
}

void Renderer::ExpandForInexact() {
  for (int pass = 0; pass < 8; ++pass) {
    bool grown = false;
    // Baked layers are skipped because Redraw copies their finished pixels and does not draw them
    // again.
    for (size_t i = size_t(baked_), n = frame_.items.size(); i < n; ++i) {
      const Item& it = frame_.items[i];
      if (it.exact || it.bounds.empty()) continue;
      for (const RectInt& r : dirty_)
        if (Overlaps(r, it.bounds) && !Inside(it.bounds, r)) {
          // Takes in the whole draw, so that it is not cut by the edge of an area. The inner loop
          // must stop here because AddDirty changes the list it runs over; the next pass checks
          // the new areas.
          AddDirty(it.bounds);
          grown = true;
          break;
        }
    }
    if (!grown) return;
  }
  // Areas that still grow after eight passes give way to the full screen, which contains the
  // bounds of every item.
  dirty_.assign(1, RectInt{0, 0, width_, height_});
}

void Renderer::Redraw(const RectInt& area, size_t from, size_t to) {
  SDL_Rect a{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(sdl_, &a);
  if (from > 0) {
    // The baked bottom layers, copied as they are.
    SDL_RenderCopy(sdl_, bake_, &a, &a);
  } else {
    const Color32 c = frame_.clear;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_, &a);
  }
  const Item* run = nullptr;
  RectInt runClip;
  auto flush = [&] {
    if (run && !batch_.empty()) {
      SDL_Rect r{runClip.x, runClip.y, runClip.w, runClip.h};
      SDL_RenderSetClipRect(sdl_, &r);
      Submit(run->texture, run->textureW, run->textureH, frame_.vertices.data(),
             int(frame_.vertices.size()), batch_.data(), int(batch_.size()));
    }
    batch_.clear();
    run = nullptr;
  };
  for (size_t i = from; i < to; ++i) {
    const Item& it = frame_.items[i];
    if (!Overlaps(it.bounds, area)) continue;
    // Drawing is held to the area, because blending a translucent draw again onto pixels outside
    // it would change them.
    RectInt clip = it.clipOn ? it.clip.Intersect(area) : area;
    if (clip.empty()) continue;
    // Consecutive draws with the same texture and clip go out as one batch. Their indices already
    // refer to the frame's whole vertex buffer, so they can simply be joined.
    if (run && (run->texture != it.texture || !(runClip == clip))) flush();
    if (!run) {
      run = &it;
      runClip = clip;
    }
    const int* idx = frame_.indices.data() + it.firstIndex;
    batch_.insert(batch_.end(), idx, idx + it.indexCount);
  }
  flush();
}

SDL_Texture* Renderer::MakeTarget(int w, int h) {
  // The output's own format, so copies between them are plain copies.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* win = SDL_RenderGetWindow(sdl_))
    if (Uint32 f = SDL_GetWindowPixelFormat(win); f != SDL_PIXELFORMAT_UNKNOWN) format = f;
  SDL_Texture* t = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t && format != SDL_PIXELFORMAT_ARGB8888)
    t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Copies from the target replace what is below them, whatever its alpha.
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  return t;
}

void Renderer::DropBake() {
  if (sdl_ && bake_) SDL_DestroyTexture(bake_);
  bake_ = nullptr;
  baked_ = 0;
  bakeFrame_.items.clear();
  bakeFrame_.vertices.clear();
  bakeFrame_.indices.clear();
  streak_ = 0;
}

// Returns how many leading items a repaint may take from the bake. One changed item among them, a
// shorter frame or another clear colour drops the whole bake and gives 0.
size_t Renderer::UseBake() {
  if (!baked_) return 0;
  bool intact = frame_.items.size() >= baked_ && frame_.clear == bakeFrame_.clear;
  for (size_t i = 0; intact && i < baked_; ++i)
    intact = Same(bakeFrame_, bakeFrame_.items[i], frame_, frame_.items[i]);
  if (!intact) DropBake();
  return baked_;
}

void Renderer::MaybeBake() {
  // Frames that keep redrawing part of the screen over a long unchanged run of
  // bottom layers (backgrounds, a board) get those layers drawn once into a
  // texture of their own; redraws then start from a copy of it.
  constexpr size_t kMinGain = 16;
  constexpr int kSteadyFrames = 30;
  // Another bake has to cover at least 16 more draws than the present one: with 40 baked, a shared
  // start of 55 ends the streak and 56 continues it.
  if (prefix_ < baked_ + kMinGain) {
    streak_ = 0;
    return;
  }
  // Keeps the smallest shared start of the streak, the part unchanged in all its frames: 50, 44
  // and 60 give 44.
  streakPrefix_ = streak_ == 0 ? prefix_ : std::min(streakPrefix_, prefix_);
  if (++streak_ < kSteadyFrames) return;
  streak_ = 0;
  const size_t count = streakPrefix_;
  if (!bake_) bake_ = MakeTarget(width_, height_);
  if (!bake_) return;
  SDL_Texture* target = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, bake_);
  // Starts from item 0, so the layers are drawn afresh; any other start would make Redraw copy
  // bake_ onto itself.
  Redraw({0, 0, width_, height_}, 0, count);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderTarget(sdl_, target);
  bakeFrame_.items.assign(frame_.items.begin(), frame_.items.begin() + long(count));
  // The items are cut to the baked ones, but they address these buffers by absolute position, so
  // the buffers are copied whole.
  bakeFrame_.vertices = frame_.vertices;
  bakeFrame_.indices = frame_.indices;
  bakeFrame_.clear = frame_.clear;
  baked_ = count;
}

// Returns whether the surface drawn to keeps the previous frame's pixels. False makes Composite
// repaint the full output.
bool Renderer::PrepareTarget() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  width_ = w;
  height_ = h;
  if (w != targetW_ || h != targetH_) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    DropBake();
    targetW_ = w;
    targetH_ = h;
    invalid_ = true;
  }
  if (w <= 0 || h <= 0) return false;
  // The software renderer's output keeps its pixels from frame to frame: frames
  // are drawn onto it directly.
  if (software_ && !alwaysCanvas_) return true;
  if (canvas_) return true;
  // A new canvas holds no earlier frame, so partial repaints have nothing to build on yet.
  invalid_ = true;
  canvas_ = MakeTarget(w, h);
  if (!canvas_) {
    Debug::LogWarning(std::string("no canvas texture; every changed frame is drawn whole: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool Renderer::Composite() {
  if (!retained_ || !sdl_) return false;
  stats_ = {};
  redrawn_.clear();
  const bool kept = PrepareTarget();
  // Needs the output size that PrepareTarget has just read, and must come before UseBake and
  // DiffFrames, which compare the hashes set here.
  for (Item& it : frame_.items) Measure(it);
  dirty_.clear();
  prefix_ = 0;
  if (invalid_) DropBake();
  const size_t from = UseBake();
  if (invalid_ || !kept || !(frame_.clear == last_.clear)) {
    dirty_.push_back({0, 0, width_, height_});
  } else {
    DiffFrames();
    if (!dirty_.empty()) ExpandForInexact();
    for (RectInt& r : dirty_) r = r.Intersect({0, 0, width_, height_});
    dirty_.erase(std::remove_if(dirty_.begin(), dirty_.end(), [](const RectInt& r) { return r.empty(); }),
                 dirty_.end());
  }
  const bool changed = !dirty_.empty();
  if (changed && submit_) {
    if (canvas_) SDL_SetRenderTarget(sdl_, canvas_);
    for (const RectInt& r : dirty_) Redraw(r, from, frame_.items.size());
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (canvas_) {
      SDL_SetRenderTarget(sdl_, nullptr);
      // The canvas received just the changed areas, but the output gets all of it, since its own
      // pixels may be lost after each present.
      SDL_RenderCopy(sdl_, canvas_, nullptr, nullptr);
    }
    redrawn_ = dirty_;
    // Has to run before the swap below, because it draws from frame_ and copies its items.
    if (kept && bakeLayers_) MaybeBake();
  }
  invalid_ = !kept;
  // This frame becomes the reference for the next comparison, and the older one's buffers are
  // emptied and reused.
  std::swap(frame_, last_);
  frame_.items.clear();
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.clear = {0, 0, 0, 255};
  clipOn_ = false;
  batchTexture_ = nullptr;
  // The drawing that used these handles is done. last_ still names them, but its items are
  // compared by id and not drawn again.
  FreeReleased();
  return changed;
}

bool Renderer::ReadPixels(uint32_t format, void* pixels, int pitch) {
  if (!sdl_) return false;
  // Without a canvas the pixels come from the current output. Otherwise the canvas is read, since
  // it keeps the composed frame. The caller's buffer must hold `pitch` bytes for every row of the
  // output.
  if (!retained_ || !canvas_) return SDL_RenderReadPixels(sdl_, nullptr, format, pixels, pitch) == 0;
  SDL_SetRenderTarget(sdl_, canvas_);
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, format, pixels, pitch) == 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  return ok;
}

}  // namespace engine

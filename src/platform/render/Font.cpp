/*
 * Opens one typeface at many sizes through SDL_ttf and uses it to measure text and to render it
 * into byte buffers. Init maps the font file into memory; At opens a face on first use of a size
 * and weight and keeps it for later calls. Width, Metrics and Coverage go through At, and Blit
 * blends what Coverage returns. Before a successful Init, measuring falls back to plain numbers
 * and rendering does nothing.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {

Font& Font::Get() {
  static Font instance;
  return instance;
}

Font::Font() {
  // The callbacks hold `this`, so the measurer is tied to the address of this object.
  measurer_.width = [this](std::string_view t, int size, bool bold) {
    return Width(t, size, bold);
  };
  measurer_.metrics = [this](int size, bool bold) { return Metrics(size, bold); };
}

bool Font::Init(const std::string& path) {
  if (ready_ && path == path_) return true;
  Shutdown();
  // Shutdown leaves SDL_ttf running, so a later Init with another path skips this step.
  if (!ttfInit_) {
    if (TTF_Init() != 0) {
      Debug::LogError(std::string("font engine init failed: ") + TTF_GetError());
      return false;
    }
    ttfInit_ = true;
  }
  if (!std::ifstream(path).good()) {
    Debug::LogError("font file missing: " + path + " (texts are not drawn)");
    return false;
  }
  path_ = path;
  // Every size opens the face from the file mapped once in memory: no reads
  // and seeks for each size (the CJK font is large).
  if (int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    struct stat st {};
    // The mapping is optional: when it fails, data_ stays null and At opens the file by path. The
    // size limit keeps the length within the int that SDL_RWFromConstMem takes.
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
      void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = p;
        size_ = size_t(st.st_size);
      }
    }
    // The mapping outlives the descriptor.
    close(fd);
  }
  ready_ = true;
  return true;
}

void Font::Shutdown() {
  // Open faces read their glyphs from the mapped bytes, so they are closed before the unmapping.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  if (data_) munmap(const_cast<void*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  ready_ = false;
}

_TTF_Font* Font::At(int pixelSize, bool bold) {
  if (!ready_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  // Size 24 gives 48 for regular and 49 for bold. The size is clamped first, so 0 and 1 share one
  // face.
  int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // The 1 lets SDL_ttf free the stream together with the face; the mapped bytes stay with this
  // object.
  TTF_Font* f = data_ ? TTF_OpenFontRW(SDL_RWFromConstMem(data_, int(size_)), 1, pixelSize)
                      : TTF_OpenFont(path_.c_str(), pixelSize);
  if (!f) {
    Debug::LogError(std::string("font open failed: ") + TTF_GetError());
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

int Font::Width(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* f = At(pixelSize, bold);
  if (!f || text.empty()) return 0;
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  scratch_.assign(text);
  int w = 0, h = 0;
  TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);
  return w;
}

TextMetrics Font::Metrics(int pixelSize, bool bold) {
  TTF_Font* f = At(pixelSize, bold);
  // Without a face the pixel size stands in for ascent and line height, so layout still gets
  // usable lines.
  if (!f) return {pixelSize, pixelSize};
  return {TTF_FontAscent(f), TTF_FontLineSkip(f)};
}

bool Font::Coverage(const std::string& text, int pixelSize, bool bold, std::vector<uint8_t>& out,
                    int& w, int& h) {
  TTF_Font* f = At(pixelSize, bold);
  if (!f) return false;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return false;
  // ARGB8888 puts alpha in the top byte. The text is rendered white, so its alpha alone carries
  // the glyph shape.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  w = c->w;
  h = c->h;
  out.assign(size_t(w) * h, 0);
  SDL_LockSurface(c);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(c->pixels) + y * c->pitch);
    for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = uint8_t(row[x] >> 24);
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return true;
}

void Font::Blit(const PlacedText& piece, std::vector<uint8_t>& dst, int w, int h, int x, int y) {
  std::vector<uint8_t> cov;
  int gw = 0, gh = 0;
  if (piece.text.empty() || !Coverage(piece.text, piece.size, piece.bold, cov, gw, gh)) return;
  Color32 c = Color32::From(piece.color);
  for (int gy = 0; gy < gh; ++gy) {
    int ty = y + gy;
    if (ty < 0 || ty >= h) continue;
    for (int gx = 0; gx < gw; ++gx) {
      int tx = x + gx;
      if (tx < 0 || tx >= w) continue;
      float sa = cov[size_t(gy) * gw + gx] / 255.f * (c.a / 255.f);
      if (sa <= 0) continue;
      uint8_t* p = &dst[(size_t(ty) * w + tx) * 4];
      float da = p[3] / 255.f;
      // Source-over for colours not multiplied by alpha. With sa and da both 0.5, oa is 0.75, and
      // a source of 255 over 0 gives 255 * 0.5 / 0.75 = 170. sa is above 0 here, so the division
      // is defined.
      float oa = sa + da * (1 - sa);
      auto mix = [&](uint8_t s, uint8_t d) {
        return uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa));
      };
      p[0] = mix(c.r, p[0]);
      p[1] = mix(c.g, p[1]);
      p[2] = mix(c.b, p[2]);
      p[3] = uint8_t(std::lround(oa * 255.f));
    }
  }
}

}  // namespace engine

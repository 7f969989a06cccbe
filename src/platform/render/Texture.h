#pragma once
#include <cstdint>
#include <memory>

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// A GPU (or software renderer) texture owned by this object.
class Texture {
 public:
  // RGBA bytes in memory order (R, G, B, A), row by row, straight alpha.
  static std::unique_ptr<Texture> FromPixels(const uint8_t* rgba, int width, int height);
  // Copies a surface of any format; the surface stays with the caller.
  static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* handle() const { return texture_; }
  // The renderer generation it was made under.
  uint32_t generation() const { return generation_; }
  // Unique to this texture and its look (a new one with SetLinear), never reused.
  uint64_t id() const { return id_; }
  // Linear filtering (default) or nearest.
  void SetLinear(bool linear);

 private:
  Texture(SDL_Texture* t, int w, int h, uint32_t gen);
  SDL_Texture* texture_ = nullptr;
  uint32_t generation_ = 0;
  uint64_t id_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine

/*
 * Creates SDL textures from raw pixels or surfaces and gives them back through the renderer.
 * FromSurface brings its input to tightly packed RGBA rows and passes it to FromPixels, which
 * uploads it and records the renderer's current generation. The destructor compares that
 * generation with the renderer's, so a handle from an earlier renderer is not released a second
 * time. Ids come from one plain counter shared by all textures.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {
uint64_t gLastId = 0;
}  // namespace

Texture::Texture(SDL_Texture* t, int w, int h, uint32_t gen)
    : texture_(t), generation_(gen), id_(++gLastId), width_(w), height_(h) {}

std::unique_ptr<Texture> Texture::FromPixels(const uint8_t* rgba, int width, int height) {
  SDL_Renderer* r = Renderer::Get().sdl();
  if (!r || width <= 0 || height <= 0) return nullptr;
  // ARGB8888 (B, G, R, A in memory): the format SDL's blitters are fastest with.
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Debug::LogError(std::string("texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> bgra(size_t(width) * height * 4);
  for (size_t i = 0; i < bgra.size(); i += 4) {
    // Swaps red and blue: R, G, B, A of 10, 20, 30, 255 is stored as 30, 20, 10, 255.
    bgra[i] = rgba[i + 2];
    bgra[i + 1] = rgba[i + 1];
    bgra[i + 2] = rgba[i];
    bgra[i + 3] = rgba[i + 3];
  }
  SDL_UpdateTexture(t, nullptr, bgra.data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::unique_ptr<Texture>(new Texture(t, width, height, Renderer::Get().generation()));
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // On little-endian machines this format lies in memory as R, G, B, A, the order FromPixels
  // reads.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!conv) return nullptr;
  std::unique_ptr<Texture> out;
  if (SDL_LockSurface(conv) == 0) {
    if (conv->pitch == conv->w * 4) {
      out = FromPixels(static_cast<const uint8_t*>(conv->pixels), conv->w, conv->h);
    } else {
      // Rows may carry padding after the pixels, while FromPixels expects none, so each row is
      // copied without it.
      std::vector<uint8_t> packed(size_t(conv->w) * conv->h * 4);
      for (int y = 0; y < conv->h; ++y)
        memcpy(&packed[size_t(y) * conv->w * 4],
               static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch, size_t(conv->w) * 4);
      out = FromPixels(packed.data(), conv->w, conv->h);
    }
    SDL_UnlockSurface(conv);
  }
  SDL_FreeSurface(conv);
  return out;
}

Texture::~Texture() {
  // A texture whose renderer is gone was freed with it.
  if (texture_ && Renderer::Get().sdl() && Renderer::Get().generation() == generation_)
    Renderer::Get().Release(this, texture_);
}

void Texture::SetLinear(bool linear) {
  SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // The look changed, so anything that remembers the old id sees this as a different texture.
  id_ = ++gLastId;
}

}  // namespace engine

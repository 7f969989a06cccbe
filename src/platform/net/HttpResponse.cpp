/*
 * Looks up reply headers, words a reply for logs and turns downloaded bytes into pixels. Decode
 * goes from the encoded bytes to a loaded surface, then to an RGBA32 surface and a packed copy,
 * freeing the SDL objects on the way, so the returned image holds no SDL resources.
 */
#include "platform/net/HttpResponse.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine {

namespace {
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Lowers ASCII letters only, so the result does not depend on the locale.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return std::nullopt;
}

std::string HttpResponse::Describe() const {
  if (networkError) return error.empty() ? "network error" : error;
  return "HTTP " + std::to_string(status);
}

HttpImage HttpImage::Decode(std::string_view bytes, std::string* error) {
  static std::once_flag init;
  std::call_once(init, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
  HttpImage image;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return HttpImage{};
  };
  if (bytes.empty()) return fail("empty image data");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  // The 1 makes SDL_image close `rw`, on failure too.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return fail(std::string("not a readable image: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(SDL_GetError());
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied singly because SDL may pad them: with width 3 and pitch 16, each row copies
    // 12 bytes and skips 4.
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine

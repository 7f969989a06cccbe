#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The answer to one request, delivered on the main thread.
struct HttpResponse {
  // No HTTP answer at all: refused, unreachable, certificate rejected, timed out...
  bool networkError = false;
  bool timedOut = false;  // a network error caused by the time-out
  // The transport's error text for a network error; empty otherwise.
  std::string error;
  // HTTP status of the final answer (after redirects); 0 for a network error.
  long status = 0;
  std::string body;
  // Reply headers of the final answer, in arrival order.
  std::vector<std::pair<std::string, std::string>> headers;

  // An HTTP answer with status 400 or above.
  bool httpError() const { return !networkError && status >= 400; }
  // Neither a network error nor an HTTP error.
  bool succeeded() const { return !networkError && status < 400; }
  // The first reply header of that name, compared case-insensitively.
  std::optional<std::string> Header(std::string_view name) const;
  // A one-line description for logs: the error text or "HTTP <status>".
  std::string Describe() const;
};

// A decoded picture: tightly packed RGBA bytes, 4 per pixel, rows top to bottom.
struct HttpImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool valid() const { return width > 0 && height > 0; }

  // Decodes PNG, JPEG and the other formats SDL_image reads; an invalid image and
  // the reason in `error` when the bytes are not a picture.
  static HttpImage Decode(std::string_view bytes, std::string* error = nullptr);
};

// The answer to an image request: the response and the picture decoded from it.
struct HttpImageResult {
  HttpResponse response;
  HttpImage image;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RichText.h"

struct _TTF_Font;

namespace engine {

// The game's typeface through SDL2_ttf, opened once per pixel size and weight.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static Font& Get();

  // Opens the font file; false (with a log line) when it is missing.
  bool Init(const std::string& path = kDefaultPath);
  void Shutdown();
  bool ready() const { return ready_; }

  _TTF_Font* At(int pixelSize, bool bold);
  int Width(std::string_view text, int pixelSize, bool bold);
  TextMetrics Metrics(int pixelSize, bool bold);
  const TextMeasurer& measurer() const { return measurer_; }

  // Coverage (0..255) of rendered text, for glyph icons in sprites.
  bool Coverage(const std::string& text, int pixelSize, bool bold, std::vector<uint8_t>& out,
                int& w, int& h);
  // Straight-alpha RGBA of one piece of text blended over `dst` (w x h) at x, y.
  void Blit(const PlacedText& piece, std::vector<uint8_t>& dst, int w, int h, int x, int y);

 private:
  Font();
  std::string path_;
  bool ready_ = false;
  bool ttfInit_ = false;
  std::map<int, _TTF_Font*> fonts_;  // key: size * 2 + bold
  std::string scratch_;
  TextMeasurer measurer_;
  const void* data_ = nullptr;  // the font file, mapped read-only
  size_t size_ = 0;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/RichText.h"
#include "platform/render/Texture.h"

namespace engine {

// A rendered block of text: one texture placed at an offset inside its box.
struct TextTexture {
  std::unique_ptr<Texture> texture;  // null for empty text or without a font
  float offsetX = 0, offsetY = 0;    // pixels from the box's top-left
  int width = 0, height = 0;         // texture size in pixels
  float contentWidth = 0, contentHeight = 0;
  int usedSize = 0;
};

// Text textures keyed by text, style, colour and box, shared between texts
// that show the same thing and rebuilt only when one of them changes.
class TextCache {
 public:
  static TextCache& Get();

  std::shared_ptr<const TextTexture> Acquire(std::string_view text, const TextStyle& style,
                                             float boxWidth, float boxHeight);
  // Drops unused entries beyond `keep`.
  void Trim(size_t keep = 256);
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<TextTexture>> entries_;
  std::string key_;
};

}  // namespace engine

/*
 * Turns a styled block of text into one texture and returns the same result for later calls with
 * equal inputs. Acquire builds a string key from the text, box and style values; on a miss it lays
 * the text out, blits the pieces into one RGBA buffer cropped to their joint bounds and uploads
 * it. Callers share ownership of the result with the map, and Trim reads that reference count to
 * see which entries are in use. The key buffer is a member, so calls must not overlap.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/Font.h"

namespace engine {

TextCache& TextCache::Get() {
  static TextCache instance;
  return instance;
}

std::shared_ptr<const TextTexture> TextCache::Acquire(std::string_view text,
                                                      const TextStyle& s, float boxW,
                                                      float boxH) {
  char head[160];
  Color32 c = Color32::From(s.color);
  // Box sizes keep one decimal in the key, so widths of 100.01 and 100.04 both print as 100.0 and
  // share an entry.
  std::snprintf(head, sizeof head, "%d|%02x%02x%02x%02x|%d%d%d%d%d|%.3f|%d-%d|%.3f|%.1fx%.1f|",
                s.size, c.r, c.g, c.b, c.a, int(s.bold), int(s.richText), int(s.wrap),
                int(s.truncate), int(s.bestFit), s.lineSpacing, s.minSize, s.maxSize,
                s.tagScale, boxW, boxH);
  key_.assign(head);
  key_ += char('0' + int(s.alignment));
  // The text comes last, so a separator inside it cannot be taken for a style field.
  key_.append(text);
  auto it = entries_.find(key_);
  if (it != entries_.end()) return it->second;

  auto out = std::make_shared<TextTexture>();
  Font& font = Font::Get();
  if (font.ready() && !text.empty()) {
    TextLayoutResult lay = LayoutText(text, s, boxW, boxH, font.measurer());
    out->contentWidth = lay.contentWidth;
    out->contentHeight = lay.contentHeight;
    out->usedSize = lay.usedSize;
    // The bounds start inverted; with no pieces they stay so, the size test below fails and the
    // result keeps a null texture.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const PlacedText& p : lay.pieces) {
      float w = float(font.Width(p.text, p.size, p.bold)) + 2;
      float h = float(font.Metrics(p.size, p.bold).lineSkip) + p.ascentOffset;
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x + w);
      maxY = std::max(maxY, p.y + h);
    }
    if (maxX > minX && maxY > minY) {
      int w = int(std::ceil(maxX - minX)), h = int(std::ceil(maxY - minY));
      std::vector<uint8_t> px(size_t(w) * h * 4, 0);
      for (const PlacedText& p : lay.pieces)
        font.Blit(p, px, w, h, int(p.x - minX), int(p.y + p.ascentOffset - minY));
      // Transparent pixels take the text colour so filtering leaves no dark rim.
      for (size_t i = 0; i < px.size(); i += 4)
        if (px[i + 3] == 0) {
          px[i] = c.r;
          px[i + 1] = c.g;
          px[i + 2] = c.b;
        }
      out->texture = Texture::FromPixels(px.data(), w, h);
      out->width = w;
      out->height = h;
      // Pieces were shifted by -minX: with minX at -3, a piece at x 5 lands in column 8, and this
      // offset undoes the shift when drawing.
      out->offsetX = minX;
      out->offsetY = minY;
    }
  }
  // Trimming before the insert means the new entry cannot be the one dropped.
  if (entries_.size() > 512) Trim();
  entries_.emplace(key_, out);
  return out;
}

void TextCache::Trim(size_t keep) {
  if (entries_.size() <= keep) return;
  for (auto it = entries_.begin(); it != entries_.end() && entries_.size() > keep;) {
    // A count of 1 means only the map holds the entry. Entries in use are skipped, so the map may
    // stay larger than keep.
    if (it->second.use_count() == 1) it = entries_.erase(it);
    else ++it;
  }
}

void TextCache::Clear() { entries_.clear(); }

}  // namespace engine

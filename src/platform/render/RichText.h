#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace engine {

// A piece of text with one style.
struct TextRun {
  std::string text;
  int size = 0;  // pixels
  Color color;
  bool bold = false;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct TextStyle {
  int size = 36;  // pixels
  Color color = Color::Black();
  bool bold = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;           // horizontal overflow: wrap at the box width, else run over
  bool truncate = false;      // vertical overflow: drop lines that do not fit
  bool bestFit = false;       // shrink the size (down to minSize) until the text fits
  int minSize = 10;
  int maxSize = 40;
  // How much the tag sizes scale (tags are written in reference units).
  float tagScale = 1;
};

// Splits text with the tags <size=N>, <color=#RRGGBB[AA]|name>, <b> and their
// closing tags into runs. Tags that do not parse stay as plain text; unclosed
// tags run to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// A laid out piece: one run fragment at a pixel position (top-left of its line box).
struct PlacedText {
  std::string text;
  int size = 0;
  Color color;
  bool bold = false;
  float x = 0, y = 0;       // top-left of the piece, relative to the box
  float ascentOffset = 0;   // offset down so baselines of mixed sizes line up
};

struct TextMetrics {
  int ascent = 0, lineSkip = 0;
};

// Measures and metrics supplied by the font backend (or by tests).
struct TextMeasurer {
  std::function<int(std::string_view text, int size, bool bold)> width;
  std::function<TextMetrics(int size, bool bold)> metrics;
};

struct TextLayoutResult {
  std::vector<PlacedText> pieces;
  float contentWidth = 0, contentHeight = 0;
  int usedSize = 0;  // base size after best fit
  bool fits = true;
};

// Lays out text in a box of width x height pixels.
TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float width,
                            float height, const TextMeasurer& measure);

}  // namespace engine

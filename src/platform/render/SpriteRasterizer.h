#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace engine {

// One primitive of a sprite definition, in reference units with y down from
// the sprite's top-left corner.
struct SpriteShape {
  enum class Kind { RoundRect, Circle, Ring, Hexagon, Star, Polygon, Line, Glyph };
  Kind kind = Kind::RoundRect;
  float x = 0, y = 0, w = 0, h = 0;   // bounding rectangle
  float radius = 0;                    // corner radius (round rect, hexagon, star, polygon)
  float thickness = 0;                 // ring thickness, line width
  int points = 5;                      // star points
  float inner = 0.5f;                  // star inner radius / outer radius
  std::vector<float> path;             // polygon or line points (x, y pairs, local units)
  Color fill = Color::White();
  bool gradient = false;               // fill from `fill` to `fill2` along `angle`
  Color fill2 = Color::White();
  float angle = 90;                    // degrees; 90 runs top to bottom
  float stroke = 0;                    // inner border width
  Color strokeColor = Color::Black();
  float soft = 0;                      // extra edge softness (shadows, glows)
  std::string text;                    // glyph text (UTF-8)
  bool bold = false;
  bool cut = false;                    // erases what is below instead of painting
};

// Draws shapes into an RGBA buffer (straight alpha), anti-aliased by signed
// distance. Pure CPU work so it can be tested without a renderer.
class SpriteRasterizer {
 public:
  // Renders a glyph of `pixelSize` and returns its coverage (0..255) with its size;
  // empty when the font has no such glyph.
  using GlyphSource = std::function<bool(const std::string& text, int pixelSize, bool bold,
                                         std::vector<uint8_t>& coverage, int& w, int& h)>;

  SpriteRasterizer(int width, int height, float scale) : w_(width), h_(height), scale_(scale),
      pixels_(size_t(width) * height * 4, 0) {}
  void SetGlyphSource(GlyphSource source) { glyphs_ = std::move(source); }

  void Draw(const SpriteShape& shape);
  // Spreads edge colours into fully transparent pixels so filtering shows no dark fringe.
  void BleedEdges();

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // RGBA of one pixel.
  Color32 At(int x, int y) const;

  // Signed distances in the shape's units (negative inside), exposed for tests.
  static float RoundRectDistance(float px, float py, float cx, float cy, float hw, float hh,
                                 float r);
  static float PolygonDistance(float px, float py, const std::vector<float>& xy);

 private:
  void Blend(int x, int y, const Color& c, float coverage);
  void DrawGlyph(const SpriteShape& s);
  float Distance(const SpriteShape& s, const std::vector<float>& poly, float px, float py) const;

  int w_, h_;
  float scale_;
  std::vector<uint8_t> pixels_;
  GlyphSource glyphs_;
};

}  // namespace engine

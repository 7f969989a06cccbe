/*
 * Paints shapes one after another into a pixel buffer, turning each pixel's signed distance to the
 * outline into coverage. Draw prepares the polygon once, walks the shape's area in tiles, asks
 * Distance for each pixel that needs it and passes the colour to Blend; glyphs instead take their
 * coverage from the glyph source. Shapes are measured in reference units and the buffer in pixels,
 * with scale_ converting between them. BleedEdges belongs after the last shape, as it fills in
 * colour around what has been painted.
 */
#include "platform/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// std::lround of a value >= 0 (halves away from zero), without the library call:
// the fraction x - trunc(x) is exact in float for such values.
uint8_t RoundToByte(float x) {
  int v = int(x);
  return uint8_t(x - float(v) >= 0.5f ? v + 1 : v);
}

// Projects the point onto the segment and clamps to its ends. For the segment 0, 0 to 10, 0 and
// the point 13, 4, t clamps to 1 and the distance is 5. A segment of zero length counts as a
// point.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float ex = bx - ax, ey = by - ay, wx = px - ax, wy = py - ay;
  float ee = ex * ex + ey * ey;
  float t = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
  float dx = wx - ex * t, dy = wy - ey * t;
  return std::sqrt(dx * dx + dy * dy);
}

// Vertices of the shape's polygon (hexagon, star), already inset by its corner radius.
std::vector<float> ShapePolygon(const SpriteShape& s) {
  std::vector<float> v;
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  if (s.kind == SpriteShape::Kind::Hexagon) {
    // Pointy top: vertical sides span the middle half of the height.
    float hw = s.w / 2, hh = s.h / 2;
    // The inset scales the hexagon about its centre, and Distance later subtracts the radius,
    // which moves the sides back out and leaves the corners round. With hw 43.3, hh 50 and radius
    // 8.66, k is 0.8: the vertical sides move in to 34.64 and return to 43.3.
    float inr = std::min(hw, hh * 0.8660254f);
    float k = inr > 0 ? std::max(0.f, 1 - s.radius / inr) : 0;
    const float pts[12] = {0, -hh, hw, -hh / 2, hw, hh / 2, 0, hh, -hw, hh / 2, -hw, -hh / 2};
    for (int i = 0; i < 12; i += 2) {
      v.push_back(cx + pts[i] * k);
      v.push_back(cy + pts[i + 1] * k);
    }
  } else if (s.kind == SpriteShape::Kind::Star) {
    // Fewer than three points would enclose no proper star.
    int n = std::max(3, s.points);
    float outer = std::min(s.w, s.h) / 2;
    float in = outer * s.inner;
    float k = in > 0 ? std::max(0.f, 1 - s.radius / in) : 0;
    for (int i = 0; i < n * 2; ++i) {
      // Starts at -90 degrees, which is up because y runs down, and alternates outer and inner
      // vertices. Five points give ten vertices 36 degrees apart.
      float a = -kPi / 2 + float(i) * kPi / float(n);
      float r = (i % 2 == 0 ? outer : in) * k;
      v.push_back(cx + std::cos(a) * r);
      v.push_back(cy + std::sin(a) * r);
    }
  } else if (s.kind == SpriteShape::Kind::Polygon) {
    // Path points are taken as they are, without an inset, so a radius makes a polygon larger. An
    // odd number at the end is ignored.
    for (size_t i = 0; i + 1 < s.path.size(); i += 2) {
      v.push_back(s.x + s.path[i]);
      v.push_back(s.y + s.path[i + 1]);
    }
  }
  return v;
}

}  // namespace

float SpriteRasterizer::RoundRectDistance(float px, float py, float cx, float cy, float hw,
                                          float hh, float r) {
  // Limits the radius to half the shorter side, where the ends become half circles.
  r = std::min(r, std::min(hw, hh));
  // Measures against the rectangle shrunk by r, then takes r off again. With hw 50, hh 30 and r
  // 10, the corner point 50, 30 gives q = 10, 10 and a distance of 14.14 - 10 = 4.14, so it lies
  // outside the rounding.
  float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float SpriteRasterizer::PolygonDistance(float px, float py, const std::vector<float>& v) {
  size_t n = v.size() / 2;
  // A huge distance means no coverage, so a path with too few points draws nothing.
  if (n < 3) return 1e9f;
  float d = (px - v[0]) * (px - v[0]) + (py - v[1]) * (py - v[1]);
  float sign = 1;
  // Here j trails i and starts at the last vertex, which closes the outline. Distances stay
  // squared until the end to save roots.
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    float vix = v[2 * i], viy = v[2 * i + 1], vjx = v[2 * j], vjy = v[2 * j + 1];
    float ex = vjx - vix, ey = vjy - viy, wx = px - vix, wy = py - viy;
    float ee = ex * ex + ey * ey;
    float t = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Flips the sign for each edge the point's row crosses on one side, so an odd count means
    // inside. The half-open test on y counts a vertex shared by two edges once, and either winding
    // works.
    bool c1 = py >= viy, c2 = py < vjy, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// The result is in reference units, and poly must come from ShapePolygon for the same shape.
float SpriteRasterizer::Distance(const SpriteShape& s, const std::vector<float>& poly, float px,
                                 float py) const {
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  switch (s.kind) {
    case SpriteShape::Kind::RoundRect:
      return RoundRectDistance(px, py, cx, cy, s.w / 2, s.h / 2, s.radius);
    case SpriteShape::Kind::Circle:
      return std::hypot(px - cx, py - cy) - std::min(s.w, s.h) / 2;
    case SpriteShape::Kind::Ring: {
      float r = std::min(s.w, s.h) / 2;
      // Distance to the middle of the band, less half its width. With r 50 and thickness 10 the
      // middle is at 45, so both 40 and 50 lie exactly on an edge.
      return std::fabs(std::hypot(px - cx, py - cy) - (r - s.thickness / 2)) - s.thickness / 2;
    }
    case SpriteShape::Kind::Hexagon:
    case SpriteShape::Kind::Star:
    case SpriteShape::Kind::Polygon:
      return PolygonDistance(px, py, poly) - s.radius;
    case SpriteShape::Kind::Line: {
      float d = 1e9f;
      // The path stays open: no segment joins the last point to the first. Measuring to segments
      // gives the line round ends.
      for (size_t i = 0; i + 3 < s.path.size(); i += 2)
        d = std::min(d, SegmentDistance(px, py, s.x + s.path[i], s.y + s.path[i + 1],
                                        s.x + s.path[i + 2], s.y + s.path[i + 3]));
      return d - s.thickness / 2;
    }
    case SpriteShape::Kind::Glyph:
      break;
  }
  return 1e9f;
}

void SpriteRasterizer::Blend(int x, int y, const Color& c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float sa = Clamp01(c.a * coverage);
  // Past this test sa is above 0, so oa is too and the division below is defined.
  if (sa <= 0) return;
  uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
  float da = p[3] / 255.f;
  // Source-over with straight alpha: the colour sum is divided by the new alpha. White at half
  // coverage on opaque black gives 127.5, stored as 128.
  float oa = sa + da * (1 - sa);
  auto mix = [&](float s, uint8_t d) {
    return RoundToByte(Clamp01((s * sa + d / 255.f * da * (1 - sa)) / oa) * 255.f);
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = RoundToByte(oa * 255.f);
}

void SpriteRasterizer::Draw(const SpriteShape& s) {
  if (s.kind == SpriteShape::Kind::Glyph) {
    DrawGlyph(s);
    return;
  }
  std::vector<float> poly = ShapePolygon(s);
  float softPx = std::max(0.f, s.soft * scale_);
  // Widens the area by everything that can reach past the outline, plus two pixels for
  // anti-aliasing.
  float pad = s.radius + s.thickness + s.soft + 2 / scale_;
  float minX = s.x, minY = s.y, maxX = s.x + s.w, maxY = s.y + s.h;
  if (s.kind == SpriteShape::Kind::Line || s.kind == SpriteShape::Kind::Polygon) {
    // Path points may lie outside the shape's rectangle, so the area has to grow to include them.
    for (size_t i = 0; i + 1 < s.path.size(); i += 2) {
      minX = std::min(minX, s.x + s.path[i]);
      maxX = std::max(maxX, s.x + s.path[i]);
      minY = std::min(minY, s.y + s.path[i + 1]);
      maxY = std::max(maxY, s.y + s.path[i + 1]);
    }
  }
  int x0 = std::max(0, int(std::floor((minX - pad) * scale_)));
  int y0 = std::max(0, int(std::floor((minY - pad) * scale_)));
  int x1 = std::min(w_, int(std::ceil((maxX + pad) * scale_)));
  int y1 = std::min(h_, int(std::ceil((maxY + pad) * scale_)));
  float rad = s.angle * kPi / 180.f;
  float dx = std::cos(rad), dy = std::sin(rad);
  // Half the rectangle's length along the gradient direction. At 90 degrees a 100 x 60 shape gives
  // 30, so t runs from 0 at the top edge to 1 at the bottom.
  float halfExtent = std::fabs(s.w / 2 * dx) + std::fabs(s.h / 2 * dy);
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  const float strokePx = s.stroke * scale_;
  // Deep: the pixel lies deep inside the shape, where coverage and the stroke
  // blend are exactly 1, so its distance is not needed.
  auto shade = [&](int x, int y, bool deep) {
    float ux = (float(x) + 0.5f) / scale_, uy = (float(y) + 0.5f) / scale_;
    float d = 0, cov = 1;
    if (!deep) {
      d = Distance(s, poly, ux, uy) * scale_;
      // Half coverage falls on the outline itself. The ramp is one pixel wide, and a softness of 3
      // pixels widens it to 4.
      cov = softPx > 0 ? Clamp01(0.5f - d / (1 + softPx)) : Clamp01(0.5f - d);
      if (cov <= 0) return;
    }
    // A cut only lowers alpha and leaves the colour bytes, so its own fill does not matter.
    if (s.cut) {
      if (x >= 0 && y >= 0 && x < w_ && y < h_) {
        uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
        p[3] = RoundToByte(p[3] * (1 - cov));
      }
      return;
    }
    Color c = s.fill;
    if (s.gradient) {
      float t = halfExtent > 0 ? Clamp01(0.5f + ((ux - cx) * dx + (uy - cy) * dy) /
                                                    (2 * halfExtent))
                               : 0;
      c = Color::Lerp(s.fill, s.fill2, t);
    }
    if (s.stroke > 0) {
      // The stroke lies inside the outline, so it does not enlarge the shape. With a 3 pixel
      // stroke, d = -2.5 is still all stroke and d = -3.5 is all fill.
      float inside = deep ? 1.f : Clamp01(0.5f - (d + strokePx));
      c = Color::Lerp(s.strokeColor, c, inside);
    }
    Blend(x, y, c, cov);
  };
  // Distances change by at most a pixel per pixel, so one measured at the centre
  // of a tile tells when the whole tile lies outside (nothing drawn) or deep inside
  // (full coverage, clear of the stroke); a pixel of margin covers rounding.
  constexpr int kTile = 8;
  const float edge = 0.5f * (1 + softPx) + 1;
  for (int ty = y0; ty < y1; ty += kTile) {
    const int ty1 = std::min(y1, ty + kTile);
    for (int tx = x0; tx < x1; tx += kTile) {
      const int tx1 = std::min(x1, tx + kTile);
      // Just over half the square root of two, so it reaches the corners: about 5.66 pixels for a
      // full tile. Taking the longer side overestimates for cut-off tiles, which errs towards
      // testing each pixel.
      const float reach = 0.7072f * float(std::max(tx1 - tx, ty1 - ty));
      const float dc = Distance(s, poly, float(tx + tx1) * 0.5f / scale_, float(ty + ty1) * 0.5f / scale_) * scale_;
      if (dc - reach > edge) continue;
      const bool deep = dc + reach < -edge && (s.stroke <= 0 || dc + reach + strokePx < -1.5f);
      for (int y = ty; y < ty1; ++y)
        for (int x = tx; x < tx1; ++x) shade(x, y, deep);
    }
  }
}

void SpriteRasterizer::DrawGlyph(const SpriteShape& s) {
  if (!glyphs_ || s.text.empty()) return;
  std::vector<uint8_t> cov;
  int gw = 0, gh = 0;
  // The shape's height sets the glyph size, while its width only affects centring. A height of 20
  // at scale 1.5 asks for 30 pixels.
  int px = std::max(1, int(std::lround(s.h * scale_)));
  if (!glyphs_(s.text, px, s.bold, cov, gw, gh) || gw <= 0 || gh <= 0) return;
  int ox = int(std::lround((s.x + s.w / 2) * scale_ - gw / 2.f));
  int oy = int(std::lround((s.y + s.h / 2) * scale_ - gh / 2.f));
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      float c = cov[size_t(y) * gw + x] / 255.f;
      if (c <= 0) continue;
      Color col = s.fill;
      // The gradient runs by row from top to bottom whatever the angle; the max avoids dividing by
      // zero for a single row.
      if (s.gradient) col = Color::Lerp(s.fill, s.fill2, float(y) / float(std::max(1, gh - 1)));
      // Blend discards pixels outside the buffer, so a glyph may overhang it.
      Blend(ox + x, oy + y, col, c);
    }
  }
}

void SpriteRasterizer::BleedEdges() {
  // Each pass carries colour one pixel further out, two in all.
  for (int pass = 0; pass < 2; ++pass) {
    // Reads from a copy, otherwise pixels filled in this pass would spread on along the scan
    // direction.
    std::vector<uint8_t> src = pixels_;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
        if (src[(size_t(y) * w_ + x) * 4 + 3] != 0) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int oy = -1; oy <= 1; ++oy) {
          for (int ox = -1; ox <= 1; ++ox) {
            int nx = x + ox, ny = y + oy;
            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
            const uint8_t* q = &src[(size_t(ny) * w_ + nx) * 4];
            // Transparent black counts as no colour and would darken the average. A transparent
            // pixel coloured by the first pass does count, which lets the second pass continue
            // from it.
            if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
            r += q[0];
            g += q[1];
            b += q[2];
            ++n;
          }
        }
        if (n) {
          // Alpha stays 0, so the visible picture does not change.
          p[0] = uint8_t(r / n);
          p[1] = uint8_t(g / n);
          p[2] = uint8_t(b / n);
        }
      }
    }
  }
}

// No bounds check: the caller must keep x and y within the buffer.
Color32 SpriteRasterizer::At(int x, int y) const {
  const uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine

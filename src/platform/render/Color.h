#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// A colour with float channels in 0..1, as graphics and tweens use it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
  static constexpr Color FromHex(uint32_t v, bool hasAlpha = false) {
    if (!hasAlpha) v = (v << 8) | 0xFF;
    return {float((v >> 24) & 0xFF) / 255.f, float((v >> 16) & 0xFF) / 255.f,
            float((v >> 8) & 0xFF) / 255.f, float(v & 0xFF) / 255.f};
  }
  // "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false on anything else.
  static bool Parse(std::string_view text, Color& out);

  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
};

// An 8-bit colour, the layout of SDL_Color.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Color32 From(const Color& c);
  bool operator==(const Color32&) const = default;
};

}  // namespace engine

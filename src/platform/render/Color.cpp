/*
 * Turns hex colour text into float channels, and float channels into bytes.
 */
#include "platform/render/Color.h"

#include <algorithm>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// `out` is written after every check has passed, so a failed parse leaves it as it was.
bool Color::Parse(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return false;
  uint32_t v = 0;
  for (char c : text) {
    int d = HexDigit(c);
    if (d < 0) return false;
    v = (v << 4) | uint32_t(d);
  }
  if (text.size() == 3) {
    uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
    // Times 17 doubles a hex digit: "#F80" gives 15, 8 and 0, then 255, 136 and 0, the same as
    // "#FF8800".
    v = (r * 17) << 16 | (g * 17) << 8 | (b * 17);
  }
  out = FromHex(v, text.size() == 8);
  return true;
}

Color32 Color32::From(const Color& c) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 128. Clamping first keeps the cast within a byte.
  auto q = [](float f) { return uint8_t(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace engine

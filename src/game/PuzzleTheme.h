#pragma once
#include <array>
#include <cstdint>

namespace game {

// An sRGB colour with alpha, 0..255 per channel.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  Rgba scaled(float k) const;  // darker (< 1) or lighter (> 1), alpha kept
  Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

constexpr Rgba Hex(uint32_t rgb, uint8_t a = 255) {
  return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a};
}

// The game screen's palette and tile looks.
struct PuzzleTheme {
  static constexpr Rgba backgroundTop = Hex(0xFFE9C7);
  static constexpr Rgba backgroundBottom = Hex(0xFFC98A);
  static constexpr Rgba plate = Hex(0x8C5A3C);
  static constexpr Rgba cell = Hex(0xB98560);
  static constexpr Rgba cellRim = Hex(0xA0704E);
  static constexpr Rgba decoratedCell = Hex(0xC99870);
  static constexpr Rgba decoratedRing = Hex(0xE3B98F);
  static constexpr Rgba text = Hex(0x5A3A22);
  static constexpr Rgba textSecondary = Hex(0x8C6A50);
  static constexpr Rgba white = Hex(0xFFFFFF);
  static constexpr Rgba textShadow = Hex(0x000000, 89);
  static constexpr Rgba panel = Hex(0xFFFDF8);
  static constexpr Rgba panelHeader = Hex(0xFF9F43);
  static constexpr Rgba gold = Hex(0xFFD54A);
  static constexpr Rgba goldDeep = Hex(0xE0A412);
  static constexpr Rgba goldHighlight = Hex(0xFFF1A8);
  static constexpr Rgba cashGreen = Hex(0x2DB84D);

  // The tile tints, number index i uses entry i mod 12.
  static constexpr std::array<Rgba, 12> colors{
      Hex(0x4FC3F7), Hex(0x81C784), Hex(0xFFB74D), Hex(0xF06292), Hex(0xBA68C8), Hex(0x4DB6AC),
      Hex(0xFF8A65), Hex(0x9575CD), Hex(0xAED581), Hex(0xE57373), Hex(0x64B5F6), Hex(0xFFD54F)};

  static Rgba tileColor(int index) {
    const int n = int(colors.size());
    return colors[((index % n) + n) % n];
  }
  // Bold number size on a tile, by digit count: 56 for up to two digits, 44 from four.
  static int numberSize(int digits) { return digits <= 2 ? 56 : digits == 3 ? 50 : 44; }
};

}  // namespace game

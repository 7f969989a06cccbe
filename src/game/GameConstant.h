#pragma once
#include <array>

namespace game {

// Cube coordinates of a board cell: x + y + z == 0.
struct Cube {
  int x = 0, y = 0, z = 0;
  friend bool operator==(const Cube&, const Cube&) = default;
  Cube operator+(const Cube& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Cube operator-(const Cube& o) const { return {x - o.x, y - o.y, z - o.z}; }
};

// A position in the board plane, in layout units (y grows upwards).
struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
};

// Board constants: sizes, the six directions and the special cells and numbers.
struct GameConstant {
  static constexpr int tileWeight = 130;
  static constexpr int tileHeight = 140;
  static constexpr int layer = 4;  // board radius + 1
  static constexpr int cellCount = 37;
  static constexpr int directionCount = 6;
  // Tiles a continue after a loss clears.
  static constexpr int continueClearCount = 10;

  // Directions in neighbour-scan order; index + 1 turns 60 degrees clockwise.
  static constexpr std::array<int, 6> xArray{1, 1, 0, -1, -1, 0};
  static constexpr std::array<int, 6> yArray{0, -1, -1, 0, 1, 1};
  static constexpr std::array<int, 6> zArray{-1, 0, 1, 1, 0, -1};
  static constexpr std::array<int, 6> xPos{71, 142, 71, -71, -142, -71};
  static constexpr std::array<int, 6> yPos{120, 0, -120, -120, 0, 120};
  static constexpr std::array<int, 6> coverDirectionList{60, 0, -60, -120, 180, 120};

  // Decorated cells: the centre and the twelve cells two steps from it.
  static constexpr std::array<int, 13> specialArea{5, 6, 7, 10, 13, 16, 18, 20, 23, 26, 29, 30, 31};
  // Number indexes with their own tile look.
  static constexpr std::array<int, 3> specialList{10, 21, 22};

  static Cube diffByIndex(int direction) {
    return {xArray[direction], yArray[direction], zArray[direction]};
  }
  // First direction whose cube delta equals `delta`, else -1.
  static int findCoorIndexByDiff(const Cube& delta);
  static int opposite(int direction) { return direction + 3 <= 5 ? direction + 3 : direction - 3; }
  // Rotation of an eat effect pointing from a tile towards the tile that eats it.
  static int eatAngle(int direction) { return direction < 0 ? 300 : 240 - 60 * direction; }
  static bool isSpecialNumber(int index);
  static bool isSpecialArea(int floorIndex);
};

}  // namespace game

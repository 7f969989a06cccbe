#pragma once
#include <string>

namespace engine {

class Texture;

// A named picture of the sprite atlas. Sizes are in reference units.
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;  // null until rasterised
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  float width = 0, height = 0;
  // 9-slice borders: left, bottom, right, top.
  float border[4] = {0, 0, 0, 0};
  float pixelsPerUnit = 1;
  // The 9-slice centre is one flat colour (drawn as a fill, much cheaper
  // than a stretched copy on the software renderer).
  bool solidCenter = false;
  uint8_t centerColor[4] = {255, 255, 255, 255};
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace engine

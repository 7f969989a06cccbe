#pragma once

namespace engine {
class Image;
}

namespace quvi::cashRedPacket {

// Sets a progress image's fill. A Filled image crops by its fill amount; a
// Sliced one (rounded bar ends kept) also stretches from the left edge of its
// parent to that share, so both read the same.
class Red2ProgressFill {
 public:
  static void Set(engine::Image* image, float fill);
};

}  // namespace quvi::cashRedPacket

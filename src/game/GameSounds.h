#pragma once
#include <string_view>

namespace game {

// Sound effects by name; the sound manager of the panels' issue replaces the default,
// which plays the clip through the engine's audio when a device is open.
class GameSounds {
 public:
  virtual ~GameSounds() = default;
  virtual void PlaySound(std::string_view name);
  // Merge sound for the `count`-th merge of a move.
  virtual void playCombineSound(int count);
};

}  // namespace game

#pragma once
#include <string>

#include "platform/app/AppOptions.h"

namespace engine {
class GameObject;
}

namespace game {

// Boots the game screen: fonts, sounds and sprites, then the board owner's object;
// at exit, the state dump when one was asked for.
class GameBoot {
 public:
  // Registers the startup and exit hooks. --dump FILE gets the state JSON at exit; with
  // --seed N the puzzle draws from its own generator seeded with N, so a replay does not
  // depend on what other start-up code draws.
  static void Install(const engine::AppOptions& options);
  // Builds the game screen now (tests); returns its root object.
  static engine::GameObject* CreateGameScreen();
  // Writes the state JSON of the running game screen; false when there is none or it fails.
  static bool WriteDump(const std::string& path);
};

}  // namespace game

#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Boots the game screen: fonts, sounds and sprites, then the board owner's object;
// at exit, the state dump when one was asked for.
class GameBoot {
 public:
  // Registers the startup and exit hooks; a non-empty `dumpFile` gets the state JSON at exit.
  static void Install(const std::string& dumpFile);
  // Builds the game screen now (tests); returns its root object.
  static engine::GameObject* CreateGameScreen();
  // Writes the state JSON of the running game screen; false when there is none or it fails.
  static bool WriteDump(const std::string& path);
};

}  // namespace game

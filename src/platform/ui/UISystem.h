#pragma once
#include <string>
#include <vector>

namespace engine {

// Brings the UI toolkit up: the font, the sprite atlas at the screen's pixel
// scale, the materials, and the frame hooks (pointer events in the input
// phase, tweens, canvas sizing and layout rebuilds in the layout phase,
// canvases in the render phase). The hooks install themselves at start; the
// application's start-up runs Init.
class UISystem {
 public:
  // Loads (or reloads) the UI assets under dataDir; returns the problems
  // found, each already logged.
  static std::vector<std::string> Init(const std::string& dataDir);
  // Adds the frame hooks (again after FrameHooks::Clear in tests).
  static void InstallHooks();
  // Drops cached textures (before the renderer goes).
  static void Shutdown();
  // Pixels per reference unit the atlas was drawn at.
  static float atlasScale();
};

}  // namespace engine

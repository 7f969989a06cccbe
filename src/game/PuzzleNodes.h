#pragma once
#include <string>

#include "game/GameConstant.h"
#include "game/PuzzleTheme.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"

namespace game {

class PuzzleGraphic;

// Builders for the game screen's objects: positions and sizes in the parent's frame
// (reference units, y up, centred).
class PuzzleNodes {
 public:
  static engine::GameObject* Node(const std::string& name, engine::GameObject* parent, Vec2 position = {},
                                  Vec2 size = {100, 100});
  static PuzzleGraphic* Image(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                              Vec2 position, Vec2 size, Rgba color = PuzzleTheme::white);
  static PuzzleGraphic* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                              Vec2 position, Vec2 size, int fontSize, Rgba color, bool bold = false,
                              bool shadow = false);
  static engine::Color ToColor(Rgba c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
};

}  // namespace game

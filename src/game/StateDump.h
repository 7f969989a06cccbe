#pragma once
#include <string>

#include "game/GameLayout.h"
#include "game/PuzzleModel.h"
#include "platform/json/Json.h"

namespace game {

// The puzzle's state as JSON for tests and input scripts: every cell with its cube
// coordinates, window-pixel centre and tile, the offered group with its tiles' centres,
// scores, goal level, player level and the experience bar.
class StateDump {
 public:
  // `groupDisplacement` is the offered group's current displacement from home (board units).
  static engine::json ToJson(const PuzzleModel& model, const GameLayout& layout, Vec2 groupDisplacement = {});
  // Writes the JSON to `path`; false (with a log line) when the file cannot be written.
  static bool WriteFile(const std::string& path, const engine::json& state);
};

}  // namespace game

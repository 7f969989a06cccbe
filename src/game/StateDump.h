#pragma once
#include <string>

#include "game/GameLayout.h"
#include "game/PuzzleModel.h"
#include "platform/json/Json.h"

namespace game {

class GridController;

// The puzzle's state as JSON for tests and input scripts: every cell with its cube
// coordinates, window-pixel centre and tile, the offered group with its tiles' centres,
// scores, goal level, player level and the experience bar.
class StateDump {
 public:
  // `groupDisplacement` is the offered group's current displacement from home (board units).
  static engine::json ToJson(const PuzzleModel& model, const GameLayout& layout, Vec2 groupDisplacement = {});
  // The running game screen: the puzzle as above with the group where it is dragged, plus
  // the props ("idle", "hammerPending", "hammerArmed", "resetPending"), the hammer button's
  // tint ("#RRGGBB"), the moves played and the merges not yet reported as a level pass.
  static engine::json ToJson(const GridController& grid);
  // Writes the JSON to `path`; false (with a log line) when the file cannot be written.
  static bool WriteFile(const std::string& path, const engine::json& state);
};

}  // namespace game

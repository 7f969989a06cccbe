/*
 * Builds a JSON picture of the puzzle and writes it to disk. The overload for a running game reads
 * the live drag displacement, passes it with the model and layout to the overload that builds the
 * puzzle part, then adds the props, tint and counters to the result. Board positions are turned
 * into window pixels by the layout, so the output follows the layout's window size.
 */
#include "game/StateDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "game/GridController.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Rounds to whole pixels, halves away from zero: 10.5 becomes 11 and -10.5 becomes -11.
engine::json Point(Vec2 p) { return engine::json::array({std::lround(p.x), std::lround(p.y)}); }

}  // namespace

engine::json StateDump::ToJson(const PuzzleModel& model, const GameLayout& layout, Vec2 groupDisplacement) {
  const NumController& nums = model.nums();
  engine::json cells = engine::json::array();
  for (int i = 0; i < GameConstant::cellCount; ++i) {
    const FloorCell& a = model.board().cell(i);
    engine::json cell = {{"index", i},          {"x", a.coor.x},
                         {"y", a.coor.y},       {"z", a.coor.z},
                         {"center", Point(layout.boardToWindow(a.position))},
                         {"filled", a.isFilling}, {"decorated", a.decorated}};
    const PlacedTile& t = model.tileAt(i);
    // An empty cell, whose uid is 0, still gets the key with null, so the cell objects share the
    // same keys.
    if (t.uid) cell["tile"] = {{"id", t.id}, {"number", nums.getNameByNumIndex(t.id)}};
    else cell["tile"] = nullptr;
    cells.push_back(std::move(cell));
  }
  engine::json tiles = engine::json::array();
  for (int c : model.tiles()) {
    const FloorCell& a = model.board().cell(c);
    const PlacedTile& t = model.tileAt(c);
    tiles.push_back({{"x", a.coor.x}, {"y", a.coor.y}, {"z", a.coor.z}, {"id", t.id},
                     {"number", nums.getNameByNumIndex(t.id)}});
  }
  engine::json group = engine::json::array();
  // The displacement is in board units, so it is added before the conversion to window pixels; the
  // tile offsets below follow the same rule.
  const Vec2 home = GameLayout::homeInBoard() + groupDisplacement;
  for (int i = 0; i < model.groupCount(); ++i) {
    const GroupTile& t = model.groupTile(i);
    group.push_back({{"id", t.id},
                     {"number", nums.getNameByNumIndex(t.id)},
                     {"center", Point(layout.boardToWindow(home + model.groupTileOffset(i)))}});
  }
  // The direction is given for a group of two only; with none or one it is -1.
  return {
      {"window", {{"width", layout.windowWidth()}, {"height", layout.windowHeight()}, {"scale", layout.scale()}}},
      {"cells", std::move(cells)},
      {"tiles", std::move(tiles)},
      {"offered",
       {{"tiles", std::move(group)},
        {"direction", model.groupCount() == 2 ? model.ChosenNearAreaIndex() : -1},
        {"home", Point(layout.boardToWindow(home))}}},
      {"score", model.currScore()},
      {"bestScore", model.maxScore()},
      {"goalLevel", model.cubeLevel()},
      {"goalNumber", nums.getNameByNumIndex(nums.getGoalIDByLevel(model.cubeLevel()))},
      {"playerLevel", model.playerLevel()},
      {"experience", {{"value", model.levelSliderValue()}, {"max", model.levelSliderMax()}}},
      {"lost", model.Endgame()},
  };
}

engine::json StateDump::ToJson(const GridController& grid) {
  Vec2 displacement = grid.moveManager() ? grid.moveManager()->displacement() : Vec2{};
  // With no group offered, a displacement left in the move manager is ignored and home is reported
  // at rest.
  if (grid.model().groupCount() == 0) displacement = {};
  engine::json state = ToJson(grid.model(), grid.canvas()->layout(), displacement);
  const char* prop = "idle";
  switch (grid.propState()) {
    case GridController::PropState::Idle: break;
    case GridController::PropState::HammerPending: prop = "hammerPending"; break;
    case GridController::PropState::HammerArmed: prop = "hammerArmed"; break;
    case GridController::PropState::ResetPending: prop = "resetPending"; break;
  }
  state["prop"] = prop;
  const engine::Color tint = grid.hammerTint();
  // Room for seven characters and the terminator, which channels from 0 to 1 fit: a tint of (1,
  // 0.5, 0) rounds to 255, 128, 0 and gives "#FF8000".
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", unsigned(std::lround(tint.r * 255)), unsigned(std::lround(tint.g * 255)),
                unsigned(std::lround(tint.b * 255)));
  state["hammerTint"] = hex;
  state["moves"] = grid.movesPlayed();
  state["mergesSinceLevelPass"] = grid.model().currentCombineCount();
  return state;
}

bool StateDump::WriteFile(const std::string& path, const engine::json& state) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << state.dump(2) << '\n';
  if (!out) {
    engine::Debug::LogError("state dump not written: " + path);
    return false;
  }
  return true;
}

}  // namespace game

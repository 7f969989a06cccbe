/*
 * Holds the puzzle's state and carries out a turn. setUpNewTile offers a group, findTargets
 * matches a drop to cells, canPutTile fills them, and mergeTiles runs the chain and returns its
 * record. A tile's presence is kept in onCell_, the board's isFilling flag and tiles_, which must
 * change together. The empty-cell lists are a snapshot that readTiles rebuilds, so they lag behind
 * until it runs.
 */
#include "game/PuzzleModel.h"

#include <algorithm>

namespace game {

// Clearing keeps the vectors' capacity, so the storage reserved in the PuzzleModel constructor
// serves move after move.
void MoveResult::clear() {
  merges.clear();
  links.clear();
  eats.clear();
  expGained = 0;
  levelUp = false;
  playerLevelAfter = expAfter = expNeedAfter = 0;
  levelPassSent = false;
  levelPassCount = 0;
  lost = false;
}

PuzzleModel::PuzzleModel(NumController& nums, RandomSource& random, ProgressStore& store,
                         RedPacketBridge& redPacket)
    : nums_(nums), random_(random), store_(store), redPacket_(redPacket) {
  tiles_.reserve(GameConstant::cellCount + 2);
  newTile_.reserve(GameConstant::cellCount + 2);
  // A move holds at most one merge per tile it removes, and each tile is eaten once.
  move_.merges.reserve(64);
  move_.links.reserve(256);
  move_.eats.reserve(256);
  expNeed_ = nums_.getNeedExpByLevel(0);
  readTiles();
}

void PuzzleModel::initParam() {
  cubeLevel_ = std::max(0, store_.GetInt("cubeLevel", 0));
  playerLevel_ = std::max(0, store_.GetInt("playerLevel", 0));
  maxScore_ = std::max(0, store_.GetInt("maxScore", 0));
  // The need depends on the player level and bounds the stored experience, so the three are read
  // in this order. With a need of 10, a stored 25 becomes 10.
  expNeed_ = nums_.getNeedExpByLevel(playerLevel_);
  expValue_ = std::clamp(store_.GetInt("levelSlider", 0), 0, expNeed_);
  currScore_ = std::max(0, store_.GetInt("currScore", 0));
}

void PuzzleModel::clearBoard() {
  for (int c = 0; c < GameConstant::cellCount; ++c) freeCell(c);
  tiles_.clear();
  newTile_.clear();
  groupCount_ = 0;
  readTiles();
}

bool PuzzleModel::hammerTile(int cell) {
  // A uid of 0 marks an empty cell.
  if (cell < 0 || cell >= GameConstant::cellCount || !onCell_[cell].uid) return false;
  removeTile(cell);
  readTiles();
  return true;
}

void PuzzleModel::resetGame() {
  clearBoard();
  setCubeLevel(0);
  setCurrScore(0);
}

void PuzzleModel::continueGame(int count, std::vector<int>& removed) {
  removed.clear();
  const int n = int(tiles_.size());
  // Asking for 3 with only 2 tiles on the board removes both.
  const int k = std::clamp(count, 0, n);
  // k distinct positions, uniformly: a partial shuffle of the positions.
  std::array<int, GameConstant::cellCount> order{};
  for (int i = 0; i < n; ++i) order[i] = i;
  std::array<bool, GameConstant::cellCount> marked{};
  for (int i = 0; i < k; ++i) {
    // Range leaves out its upper end, so j falls in i..n-1 and positions already chosen are not
    // drawn again.
    const int j = random_.Range(i, n);
    std::swap(order[i], order[j]);
    marked[order[i]] = true;
  }
  // Going backwards keeps the positions still to be checked valid, because an erase shifts only
  // the later ones. These are positions in tiles_, not cell numbers.
  for (int i = n - 1; i >= 0; --i) {
    if (!marked[i]) continue;
    const int cell = tiles_[i];
    removed.push_back(cell);
    freeCell(cell);
    tiles_.erase(tiles_.begin() + i);
  }
  newTile_.clear();
  groupCount_ = 0;
  readTiles();
}

bool PuzzleModel::recordFirstStart(std::string_view shortDate) {
  // The first date is kept; true is returned only by the call that writes it.
  if (store_.HasKey("newUserCreateTime")) return false;
  store_.SetString("newUserCreateTime", shortDate);
  return true;
}

void PuzzleModel::setCubeLevel(int level) {
  cubeLevel_ = std::max(0, level);
  store_.SetInt("cubeLevel", cubeLevel_);
}

void PuzzleModel::setCurrScore(int score) {
  currScore_ = std::max(0, score);
  store_.SetInt("currScore", currScore_);
}

// ---- the offered group ----

void PuzzleModel::readTiles() {
  // Builds a per-cell flag and a packed list of empty cells. Entries of emptyArea_ past
  // emptyCount_ are left over and must not be read.
  emptyCount_ = 0;
  for (int c = 0; c < GameConstant::cellCount; ++c) {
    inEmptyArea_[c] = !board_.cell(c).isFilling;
    if (inEmptyArea_[c]) emptyArea_[emptyCount_++] = c;
  }
}

// Appends directions, not cells, to the shared list without resetting its count, so setUpNewTile
// zeroes the count first.
int PuzzleModel::readTileAreaNear(int cell) {
  if (cell < 0) return 0;
  int found = 0;
  for (int d = 0; d < GameConstant::directionCount; ++d) {
    int n = board_.neighbour(cell, d);
    if (n >= 0 && inEmptyArea_[n] && !board_.cell(n).isFilling) {
      chosenNearAreaIndexList_[chosenNearAreaCount_++] = d;
      ++found;
    }
  }
  return found;
}

// Returns -1 on a full board, 0 when the chosen empty cell has no empty neighbour, and otherwise
// the number of empty neighbours.
int PuzzleModel::getNumberOfNewTile() {
  readTiles();
  if (emptyCount_ == 0) return -1;
  chosenTileArea_ = emptyArea_[random_.Range(0, emptyCount_)];
  return readTileAreaNear(chosenTileArea_);
}

bool PuzzleModel::setUpNewTile() {
  if (groupCount_ > 0) return false;
  chosenNearAreaCount_ = 0;
  const int result = getNumberOfNewTile();
  // A pair is offered only after an empty cell with an empty neighbour was found, so at least one
  // placement exists at that moment. An isolated cell leads to a single tile, for which the
  // direction is not used.
  if (result > 0) {
    chosenNearAreaIndex_ = chosenNearAreaIndexList_[random_.Range(0, chosenNearAreaCount_)];
    createNewTile(true, chosenNearAreaIndex_);
  } else if (result == 0) {
    createNewTile(false, chosenNearAreaIndex_);
  } else {
    return false;
  }
  return true;
}

void PuzzleModel::createNewTile(bool isDual, int direction) {
  groupCount_ = 0;
  group_[groupCount_++] = {nextUid_++, nums_.getBirthBallIndexByLevel(cubeLevel_, random_)};
  if (isDual) {
    chosenNearAreaIndex_ = direction;
    group_[groupCount_++] = {nextUid_++, nums_.getBirthBallIndexByLevel(cubeLevel_, random_)};
  }
}

// Replaces whatever group is on offer; a negative id1 gives a single tile and leaves the direction
// alone.
void PuzzleModel::offerGroup(int id0, int id1, int direction) {
  groupCount_ = 0;
  group_[groupCount_++] = {nextUid_++, id0};
  if (id1 >= 0) {
    chosenNearAreaIndex_ = direction;
    group_[groupCount_++] = {nextUid_++, id1};
  }
}

void PuzzleModel::rotatePair() {
  if (groupCount_ != 2) return;
  // Directions run from 0 to 5, so a turn from 5 wraps to 0.
  chosenNearAreaIndex_ = chosenNearAreaIndex_ == 5 ? 0 : chosenNearAreaIndex_ + 1;
}

Vec2 PuzzleModel::groupTileOffset(int i) const {
  if (groupCount_ < 2) return {0, 0};
  // Integer division truncates towards zero, as the layout expects.
  const int d = chosenNearAreaIndex_;
  // The pair is centred on the group's origin: for a step of 100 whose opposite is -100, the tiles
  // sit at -50 and 50.
  const int o = GameConstant::opposite(d);
  const int ox = GameConstant::xPos[o] / 2, oy = GameConstant::yPos[o] / 2;
  if (i == 0) return {float(ox), float(oy)};
  return {float(GameConstant::xPos[d] + ox), float(GameConstant::yPos[d] + oy)};
}

// ---- dropping ----

Vec2 PuzzleModel::anchorFor(Vec2 displacement, Vec2 homeInBoard) const {
  // For a pair the anchor is the first tile's place, half a step back from the group's centre: a
  // displacement of 30 with a step of 100 gives -20. Rounding comes before the home position is
  // added.
  double ax = displacement.x, ay = displacement.y;
  if (groupCount_ == 2) {
    ax += GameConstant::xPos[chosenNearAreaIndex_] / -2;
    ay += GameConstant::yPos[chosenNearAreaIndex_] / -2;
  }
  return {float(Board::roundHalfEven(ax) + homeInBoard.x), float(Board::roundHalfEven(ay) + homeInBoard.y)};
}

// out[0] is the cell for the group's first tile and out[1] for its second. out is left unwritten
// when 0 is returned.
int PuzzleModel::findTargets(Vec2 anchor, std::array<int, 2>& out) const {
  if (groupCount_ == 0 || !Board::checkAreaPos(anchor)) return 0;
  const Cube coor = Board::calcNewCoor(anchor);
  auto freeAt = [&](const Cube& v) {
    int i = board_.indexOf(v);
    return i >= 0 && inEmptyArea_[i] ? i : -1;
  };
  const int c = freeAt(coor);
  if (c < 0 || board_.cell(c).isFilling) return 0;
  if (groupCount_ == 1) {
    out[0] = c;
    return 1;
  }
  const int d = chosenNearAreaIndex_;
  int count = 0;
  int n = freeAt(coor + GameConstant::diffByIndex(d));
  // If the second tile has no room ahead, the pair slides back one step: the second takes the
  // pointed cell and the first the one behind it, so the orientation is kept.
  if (n < 0) {
    int m = freeAt(coor + GameConstant::diffByIndex(GameConstant::opposite(d)));
    if (m >= 0) {
      out = {m, c};
      count = 2;
      n = m;
    }
  }
  if (n >= 0 && !board_.cell(n).isFilling && count == 0) {
    out = {c, n};
    count = 2;
  }
  return count;
}

// The cells are not checked again, so targets must come from a findTargets call on the present
// board. The filled cells become the starting points for mergeTiles.
bool PuzzleModel::canPutTile(const std::array<int, 2>& targets, int count) {
  if (count <= 0 || count != groupCount_) return false;
  newTile_.clear();
  for (int i = 0; i < count; ++i) {
    const int cell = targets[i];
    board_.cell(cell).isFilling = true;
    onCell_[cell] = {group_[i].uid, group_[i].id};
    tiles_.push_back(cell);
    newTile_.push_back(cell);
  }
  groupCount_ = 0;
  return true;
}

// The new tile is not entered in newTile_, so it does not start a merge itself, though a
// neighbouring chain can still gather it. The cell must be on the board.
uint32_t PuzzleModel::placeTile(int cell, int id) {
  if (onCell_[cell].uid) removeTile(cell);
  board_.cell(cell).isFilling = true;
  onCell_[cell] = {nextUid_++, id};
  tiles_.push_back(cell);
  return onCell_[cell].uid;
}

// Leaves the empty-cell snapshot as it was; hammerTile calls readTiles afterwards for that reason.
void PuzzleModel::removeTile(int cell) {
  if (!onCell_[cell].uid) return;
  freeCell(cell);
  eraseFromTiles(cell);
  eraseFromNewTile(cell);
}

int PuzzleModel::findTile(const Cube& v) const {
  const int cell = board_.indexOf(v);
  return cell >= 0 && onCell_[cell].uid ? cell : -1;
}

// Answers from the snapshot, whereas findTile looks at the live cells.
int PuzzleModel::findEmptyArea(const Cube& v) const {
  const int cell = board_.indexOf(v);
  return cell >= 0 && inEmptyArea_[cell] ? cell : -1;
}

// ---- the merge chain ----

void PuzzleModel::freeCell(int cell) {
  // The lists tiles_ and newTile_ are left for the caller to update.
  onCell_[cell] = {};
  board_.cell(cell).isFilling = false;
}

void PuzzleModel::eraseFromTiles(int cell) {
  auto it = std::find(tiles_.begin(), tiles_.end(), cell);
  if (it != tiles_.end()) tiles_.erase(it);
}

void PuzzleModel::eraseFromNewTile(int cell) {
  auto it = std::find(newTile_.begin(), newTile_.end(), cell);
  if (it != newTile_.end()) newTile_.erase(it);
}

void PuzzleModel::sortNewTile() {
  // Bubble sort that swaps only on strictly smaller, so equal numbers keep their order.
  const size_t n = newTile_.size();
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = 0; j + 1 < n - i; ++j)
      if (nums_.numericValue(onCell_[newTile_[j + 1]].id) < nums_.numericValue(onCell_[newTile_[j]].id))
        std::swap(newTile_[j], newTile_[j + 1]);
}

// Breadth-first search for connected tiles with the same name; gathered_ is both queue and result.
// In a row of three starting at one end, the depths are 0, 1, 2 and the parents -1, 0, 1. The
// count includes the root.
int PuzzleModel::gather(int rootCell) {
  const int key = nums_.nameKey(onCell_[rootCell].id);
  int count = 0;
  gathered_[count] = rootCell;
  parent_[count] = -1;
  depth_[count] = 0;
  isGathered_[rootCell] = true;
  ++count;
  for (int k = 0; k < count; ++k) {
    for (int d = 0; d < GameConstant::directionCount; ++d) {
      const int n = board_.neighbour(gathered_[k], d);
      if (n < 0 || !onCell_[n].uid || isGathered_[n] || nums_.nameKey(onCell_[n].id) != key) continue;
      gathered_[count] = n;
      parent_[count] = k;
      depth_[count] = depth_[k] + 1;
      // Marking a cell as it is queued keeps a tile that touches two gathered ones from entering
      // twice.
      isGathered_[n] = true;
      ++count;
    }
  }
  // Only the flags set here are reset, which leaves isGathered_ all false for the next search.
  for (int k = 0; k < count; ++k) isGathered_[gathered_[k]] = false;
  return count;
}

// Works on what the last gather call left in gathered_, parent_ and depth_, so nothing may
// overwrite them in between.
void PuzzleModel::merge(int count) {
  const int rootCell = gathered_[0];
  MergeRecord rec;
  rec.rootCell = rootCell;
  rec.rootUid = onCell_[rootCell].uid;
  rec.oldId = onCell_[rootCell].id;
  eraseFromNewTile(rootCell);

  // Every gathered tile is linked to, and eaten towards, the tile it was found from;
  // the deepest ring goes first, one batch per ring, and a closing empty batch.
  int maxDepth = 0;
  // Links and eats of the whole chain share one list each; a record marks its own part by a first
  // index and a count.
  rec.firstLink = int(move_.links.size());
  for (int k = 1; k < count; ++k) {
    const int cell = gathered_[k], towards = gathered_[parent_[k]];
    const int dir = GameConstant::findCoorIndexByDiff(board_.cell(towards).coor - board_.cell(cell).coor);
    move_.links.push_back({onCell_[cell].uid, cell, towards, dir, onCell_[cell].id});
    maxDepth = std::max(maxDepth, depth_[k]);
  }
  rec.linkCount = int(move_.links.size()) - rec.firstLink;
  rec.firstEat = int(move_.eats.size());
  // With a maximum depth of 2, ring 2 becomes batch 0 and ring 1 batch 1, flagged as the last to
  // eat; batchCount is then 3.
  for (int b = maxDepth; b >= 1; --b) {
    for (int k = 1; k < count; ++k) {
      if (depth_[k] != b) continue;
      const int cell = gathered_[k], towards = gathered_[parent_[k]];
      const int dir = GameConstant::findCoorIndexByDiff(board_.cell(towards).coor - board_.cell(cell).coor);
      move_.eats.push_back({maxDepth - b, onCell_[cell].uid, cell, towards, dir, onCell_[towards].id, b == 1});
    }
  }
  rec.eatCount = int(move_.eats.size()) - rec.firstEat;
  rec.batchCount = maxDepth + 1;

  // Cells are freed only now because the records above read their uid and id from onCell_.
  for (int k = 1; k < count; ++k) {
    const int cell = gathered_[k];
    freeCell(cell);
    eraseFromTiles(cell);
    eraseFromNewTile(cell);
  }
  // The root earns nothing, so merging four tiles gives 3 experience.
  move_.expGained += count - 1;

  // The root turns into the next number on its own cell.
  freeCell(rootCell);
  eraseFromTiles(rootCell);
  rec.newId = rec.oldId + 1;
  // The result counts as a new tile, with its own uid and a place at the end of tiles_.
  rec.newUid = nextUid_++;
  onCell_[rootCell] = {rec.newUid, rec.newId};
  board_.cell(rootCell).isFilling = true;
  tiles_.push_back(rootCell);
  // The score follows the new number: merging tiles of id 7 makes id 8, worth 10.
  rec.score = NumController::getCombineNumber(rec.newId);
  addSore(rec.score);
  rec.scoreAfter = currScore_;
  rec.maxScoreAfter = maxScore_;

  if (rec.newId == nums_.getGoalIDByLevel(cubeLevel_)) {
    setCubeLevel(cubeLevel_ + 1);
    rec.goalReached = true;
    // The goal tile flies off the board.
    freeCell(rootCell);
    eraseFromTiles(rootCell);
  }
  rec.goalLevelAfter = cubeLevel_;
  move_.merges.push_back(rec);
}

const MoveResult& PuzzleModel::mergeTiles(int compare) {
  move_.clear();
  sortNewTile();
  size_t index = 0;
  while (index < newTile_.size()) {
    const int count = gather(newTile_[index]);
    // A group must be larger than compare, so a value of 2 asks for three tiles.
    if (count <= compare) {
      ++index;
      continue;
    }
    ++currentCombineCount_;
    merge(count);
    if (move_.merges.back().goalReached) break;  // the rest of the group is not examined
    // The result becomes a starting point again and goes in front, so the stable sort puts it
    // before equal numbers.
    newTile_.insert(newTile_.begin(), move_.merges.back().rootCell);
    sortNewTile();
    index = 0;
    // After the first merge two equal tiles are enough. Each further merge then removes at least
    // one tile, so the chain ends.
    compare = 1;
  }
  // The combine count carries over from move to move until it is sent. The player level sent is
  // the one before this move's experience is added.
  if (currentCombineCount_ >= redPacket_.triggerRedNeedCount() && redPacket_.isOpenRedEnvelope()) {
    move_.levelPassSent = true;
    move_.levelPassCount = currentCombineCount_;
    redPacket_.SendGamePass(currentCombineCount_, playerLevel_);
    currentCombineCount_ = 0;
  }
  addExp(move_.expGained);
  newTile_.clear();
  move_.playerLevelAfter = playerLevel_;
  move_.expAfter = expValue_;
  move_.expNeedAfter = expNeed_;
  move_.lost = Endgame();
  readTiles();
  return move_;
}

void PuzzleModel::addSore(int score) {
  currScore_ += score;
  // Only a higher score is saved; equalling the best writes nothing.
  if (currScore_ > maxScore_) {
    maxScore_ = currScore_;
    store_.SetInt("maxScore", maxScore_);
  }
}

void PuzzleModel::addExp(int num) {
  // With 8 of 10 and a gain of 5 the value is capped at 10, the level goes up and the bar restarts
  // at 0.
  expValue_ = std::min(expValue_ + num, expNeed_);
  if (expValue_ >= expNeed_) {
    // At most one level per move; experience past the need is dropped.
    ++playerLevel_;
    store_.SetInt("playerLevel", playerLevel_);
    expValue_ = 0;
    expNeed_ = nums_.getNeedExpByLevel(playerLevel_);
    move_.levelUp = true;
  }
  store_.SetInt("levelSlider", expValue_);
}

}  // namespace game

#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Board.h"
#include "game/NumController.h"
#include "game/ProgressStore.h"
#include "game/RandomSource.h"
#include "game/RedPacketBridge.h"

namespace game {

// A tile standing on a cell; uid 0 marks an empty cell. Uids are never reused, so a
// view can key its tile objects by them.
struct PlacedTile {
  uint32_t uid = 0;
  int id = 0;  // number index
};

// A tile of the offered group.
struct GroupTile {
  uint32_t uid = 0;
  int id = 0;
};

// A link drawn from a gathered tile towards the tile it was found from.
struct LinkStep {
  uint32_t tileUid = 0;
  int cell = -1;
  int towardsCell = -1;
  int direction = -1;  // from the tile towards `towardsCell`
  int tileId = 0;
};

// One tile eaten towards the tile it was found from.
struct EatStep {
  int batch = 0;  // start order: batch k starts k steps after the first
  uint32_t eatenUid = 0;
  int cell = -1;
  int towardsCell = -1;
  int direction = -1;
  int towardsId = 0;
  bool isAll = false;  // the step next to the root (frame set 1)
};

// One merge of a move, in the order the merges happened.
struct MergeRecord {
  uint32_t rootUid = 0;
  int rootCell = -1;
  int oldId = 0;
  uint32_t newUid = 0;
  int newId = 0;
  int score = 0;        // merge score added
  int scoreAfter = 0;   // current score after it
  int maxScoreAfter = 0;
  int batchCount = 0;   // eat batches, including the closing empty one
  bool goalReached = false;
  int goalLevelAfter = 0;
  int firstLink = 0, linkCount = 0;
  int firstEat = 0, eatCount = 0;
};

// What one move did, for the view to animate. Storage is reused between moves.
struct MoveResult {
  std::vector<MergeRecord> merges;
  std::vector<LinkStep> links;
  std::vector<EatStep> eats;
  int expGained = 0;
  bool levelUp = false;
  int playerLevelAfter = 0;
  int expAfter = 0;
  int expNeedAfter = 0;
  bool levelPassSent = false;
  int levelPassCount = 0;
  bool lost = false;
  void clear();
};

// The puzzle's rules without frames: the floor, the tiles, the offered group and its
// targets, the merge chain, score, experience, player level, goal levels and the loss.
// Nothing here allocates once a game is under way.
class PuzzleModel {
 public:
  PuzzleModel(NumController& nums, RandomSource& random, ProgressStore& store,
              RedPacketBridge& redPacket);

  // Restores goal level, player level, experience and scores from the store.
  void initParam();
  // Empties the floor and the group (the state of a fresh launch).
  void clearBoard();

  // --- the offered group ---
  // Offers a new group unless one is offered; false when none was offered.
  bool setUpNewTile();
  void readTiles();
  // Draws a free cell and returns its count of free neighbours; -1 with no free cell.
  int getNumberOfNewTile();
  int readTileAreaNear(int cell);
  void createNewTile(bool isDual, int direction);
  // Offers a given group (replays and tests); `id1` < 0 for a single tile.
  void offerGroup(int id0, int id1, int direction);
  int groupCount() const { return groupCount_; }
  const GroupTile& groupTile(int i) const { return group_[i]; }
  int ChosenNearAreaIndex() const { return chosenNearAreaIndex_; }
  int chosenTileArea() const { return chosenTileArea_; }
  // Turns the pair's direction one step clockwise (single tiles never turn).
  void rotatePair();
  // Home-relative position of group tile `i` before any turn.
  Vec2 groupTileOffset(int i) const;

  // --- dropping ---
  // Tile 0's position in the board plane for a group displaced by `displacement`
  // (board units) from its home at `homeInBoard`.
  Vec2 anchorFor(Vec2 displacement, Vec2 homeInBoard) const;
  // Target cells of the group with tile 0 at `anchor`; returns how many (0 when it
  // cannot be dropped there), `out` in group order.
  int findTargets(Vec2 anchor, std::array<int, 2>& out) const;
  // Commits the group to `targets`; false when there are none.
  bool canPutTile(const std::array<int, 2>& targets, int count);
  // Resolves the committed group (compare 2: three connected equal tiles merge).
  const MoveResult& mergeTiles(int compare = 2);
  bool Endgame() const { return board_.isFull(); }

  // --- board queries: cell indexes, -1 for none ---
  static bool isInRange(const Cube& v) { return Board::isInRange(v); }
  // The cell of the tile standing at `v` (coordinates off the board find none).
  int findTile(const Cube& v) const;
  int checkTileIsInRange(const Cube& v) const { return isInRange(v) ? findTile(v) : -1; }
  // The cell at `v` when it was free at the last readTiles.
  int findEmptyArea(const Cube& v) const;
  int checkEmptyAreaIsInRange(const Cube& v) const { return isInRange(v) ? findEmptyArea(v) : -1; }

  // --- props, restart and continue ---
  // The hammer: removes the tile on `cell` without examining merges and refreshes the
  // free cells; the offered group stays. False when the cell holds no tile.
  bool hammerTile(int cell);
  // The reset prop: drops the offered group so that a new one can be drawn.
  void discardGroup() { groupCount_ = 0; }
  // Restart: empties the board and the group, stores goal level 0 and score 0. Player
  // level, experience and best score stay.
  void resetGame();
  // Continue after a loss: removes `count` distinct tiles drawn uniformly from the
  // placed ones (all of them when fewer stand), scanning from the last placed; their
  // cells go to `removed` in removal order. Score, goal and levels stay.
  void continueGame(int count, std::vector<int>& removed);
  // Stores the first start's date under "newUserCreateTime" unless it is there; true
  // when written.
  bool recordFirstStart(std::string_view shortDate);

  // --- placing tiles directly (restart, continue, tests) ---
  uint32_t placeTile(int cell, int id);
  void removeTile(int cell);

  // --- state ---
  const Board& board() const { return board_; }
  const PlacedTile& tileAt(int cell) const { return onCell_[cell]; }
  const std::vector<int>& tiles() const { return tiles_; }  // cells, in placement order
  const MoveResult& lastMove() const { return move_; }
  const NumController& nums() const { return nums_; }
  int currScore() const { return currScore_; }
  int maxScore() const { return maxScore_; }
  int cubeLevel() const { return cubeLevel_; }
  int playerLevel() const { return playerLevel_; }
  int levelSliderValue() const { return expValue_; }
  int levelSliderMax() const { return expNeed_; }
  int currentCombineCount() const { return currentCombineCount_; }
  void setCubeLevel(int level);
  void setCurrScore(int score);

 private:
  void sortNewTile();
  int gather(int rootCell);
  void merge(int gatheredCount);
  void addSore(int score);
  void addExp(int num);
  void freeCell(int cell);
  void eraseFromTiles(int cell);
  void eraseFromNewTile(int cell);

  NumController& nums_;
  RandomSource& random_;
  ProgressStore& store_;
  RedPacketBridge& redPacket_;
  Board board_;

  std::array<PlacedTile, GameConstant::cellCount> onCell_{};
  std::vector<int> tiles_;    // placed tiles by cell, in placement order
  std::vector<int> newTile_;  // during a move: cells still to examine
  uint32_t nextUid_ = 1;

  std::array<GroupTile, 2> group_{};
  int groupCount_ = 0;
  int chosenNearAreaIndex_ = 0;
  int chosenTileArea_ = -1;
  std::array<int, 6> chosenNearAreaIndexList_{};
  int chosenNearAreaCount_ = 0;
  std::array<int, GameConstant::cellCount> emptyArea_{};
  int emptyCount_ = 0;
  std::array<bool, GameConstant::cellCount> inEmptyArea_{};

  // Gathering of one merge: cells, the index each was found from, and its depth.
  std::array<int, GameConstant::cellCount> gathered_{};
  std::array<int, GameConstant::cellCount> parent_{};
  std::array<int, GameConstant::cellCount> depth_{};
  std::array<bool, GameConstant::cellCount> isGathered_{};

  MoveResult move_;
  int currScore_ = 0;
  int maxScore_ = 0;
  int cubeLevel_ = 0;
  int playerLevel_ = 0;
  int expValue_ = 0;
  int expNeed_ = 1;
  int currentCombineCount_ = 0;
};

}  // namespace game

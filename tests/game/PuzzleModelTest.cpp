#include "game/PuzzleModel.h"

#include <gtest/gtest.h>

#include <map>

#include "ScriptedRandom.h"

namespace game {
namespace {

using testing::ScriptedRandom;

class CountingStore : public MemoryProgressStore {
 public:
  void SetInt(std::string_view key, int value) override {
    ++writes[std::string(key)];
    MemoryProgressStore::SetInt(key, value);
  }
  std::map<std::string, int> writes;
};

class FakeRedPacket : public RedPacketBridge {
 public:
  bool isOpenRedEnvelope() const override { return open; }
  void SendGamePass(int count, int level) override { sent.push_back({count, level}); }
  bool open = true;
  std::vector<std::pair<int, int>> sent;
};

// Numbers "1".."40"; goal level k aims at index `goal0 + k`; experience need `need`.
std::string Levels(int goal0) {
  std::string s = "{\"Datas\":[";
  for (int k = 0; k < 5; ++k)
    s += (k ? "," : "") + std::string("{\"goal\":\"") + std::to_string(goal0 + k + 1) + "\",\"min\":\"1\"}";
  return s + "]}";
}
std::string Nums() {
  std::string s = "{\"Nums\":[";
  for (int i = 0; i < 40; ++i) s += (i ? "," : "") + std::string("{\"name\":\"") + std::to_string(i + 1) + "\"}";
  return s + "]}";
}

class PuzzleModelTest : public ::testing::Test {
 protected:
  void Load(int goal0 = 35, int need = 100) {
    ASSERT_TRUE(nums.initData(Levels(goal0), Nums(), "{\"Exps\":[{\"exp\":" + std::to_string(need) + "}]}"));
    model = std::make_unique<PuzzleModel>(nums, random, store, redPacket);
    model->initParam();
  }
  int Cell(int x, int y, int z) { return model->board().indexOf({x, y, z}); }
  void Put(int x, int y, int z, int id) { model->placeTile(Cell(x, y, z), id); }
  // Drops a single tile of `id` on a cell and resolves the move.
  const MoveResult& DropSingle(int cell, int id) {
    model->offerGroup(id, -1, 0);
    model->readTiles();
    EXPECT_TRUE(model->canPutTile({cell, -1}, 1));
    return model->mergeTiles();
  }
  const MoveResult& DropPair(int cell0, int id0, int cell1, int id1) {
    model->offerGroup(id0, id1, 0);
    model->readTiles();
    EXPECT_TRUE(model->canPutTile({cell0, cell1}, 2));
    return model->mergeTiles();
  }

  NumController nums;
  ScriptedRandom random;
  CountingStore store;
  FakeRedPacket redPacket;
  std::unique_ptr<PuzzleModel> model;
};

TEST_F(PuzzleModelTest, NewGroupDrawsCellDirectionThenNumbers) {
  Load();
  // Cell 18 of the free cells, then the third of its six free directions, then two numbers.
  random.push(18);
  random.push(2);
  random.push(15);  // offset 1
  random.push(100); // offset 0 (falls past every weight)
  ASSERT_TRUE(model->setUpNewTile());
  EXPECT_EQ(model->chosenTileArea(), 18);
  EXPECT_EQ(model->groupCount(), 2);
  EXPECT_EQ(model->ChosenNearAreaIndex(), 2);
  EXPECT_EQ(model->groupTile(0).id, 1);
  EXPECT_EQ(model->groupTile(1).id, 0);
  EXPECT_FALSE(model->setUpNewTile());  // one group at a time
}

TEST_F(PuzzleModelTest, GroupShapeFollowsTheFreeCells) {
  Load();
  // Fill everything but cells 0 and 1 (neighbours in the top row), then only cell 0.
  for (int c = 2; c < 37; ++c) model->placeTile(c, c);
  random.push(0);
  ASSERT_TRUE(model->setUpNewTile());
  EXPECT_EQ(model->groupCount(), 2);
  EXPECT_EQ(model->ChosenNearAreaIndex(), 1);  // cell 1 lies to the right of cell 0

  model->clearBoard();
  for (int c = 1; c < 37; ++c) model->placeTile(c, c);
  ASSERT_TRUE(model->setUpNewTile());
  EXPECT_EQ(model->groupCount(), 1);

  model->clearBoard();
  for (int c = 0; c < 37; ++c) model->placeTile(c, c);
  EXPECT_FALSE(model->setUpNewTile());
  EXPECT_EQ(model->groupCount(), 0);
}

// Offsets and the anchor use integer halves that truncate towards zero.
TEST_F(PuzzleModelTest, PairOffsetsTruncate) {
  Load();
  struct Case {
    int d;
    Vec2 t0, t1, anchor;
  } cases[] = {
      {0, {-35, -60}, {36, 60}, {-35, -60}},
      {1, {-71, 0}, {71, 0}, {-71, 0}},
      {2, {-35, 60}, {36, -60}, {-35, 60}},
      {3, {35, 60}, {-36, -60}, {35, 60}},
      {4, {71, 0}, {-71, 0}, {71, 0}},
      {5, {35, -60}, {-36, 60}, {35, -60}},
  };
  for (const Case& c : cases) {
    model->offerGroup(0, 0, c.d);
    EXPECT_EQ(model->groupTileOffset(0), c.t0) << c.d;
    EXPECT_EQ(model->groupTileOffset(1), c.t1) << c.d;
    EXPECT_EQ(model->anchorFor({0, 0}, {0, 0}), c.anchor) << c.d;
  }
  model->offerGroup(0, -1, 0);
  EXPECT_EQ(model->groupTileOffset(0), (Vec2{0, 0}));
  // The displacement is rounded half to even before the home is added.
  EXPECT_EQ(model->anchorFor({10.5f, -2.5f}, {0, -700}), (Vec2{10, -702}));
  EXPECT_EQ(model->anchorFor({11.5f, 0.49f}, {3, 0}), (Vec2{15, 0}));
}

TEST_F(PuzzleModelTest, TargetsForSinglesAndPairs) {
  Load();
  std::array<int, 2> t{};
  model->offerGroup(0, -1, 0);
  model->readTiles();
  ASSERT_EQ(model->findTargets({0, 0}, t), 1);
  EXPECT_EQ(t[0], 18);
  EXPECT_EQ(model->findTargets({498, 0}, t), 0);  // outside the drop area

  // Pair pointing right: the anchor cell and its right neighbour.
  model->offerGroup(0, 0, 1);
  ASSERT_EQ(model->findTargets({0, 0}, t), 2);
  EXPECT_EQ(t[0], 18);
  EXPECT_EQ(t[1], Cell(1, -1, 0));
  // At the right edge the pair shifts back one cell: tile 0 left of the anchor.
  ASSERT_EQ(model->findTargets({426, 0}, t), 2);
  EXPECT_EQ(t[0], Cell(2, -2, 0));
  EXPECT_EQ(t[1], Cell(3, -3, 0));
  // Right neighbour filled, left free: shifted back.
  Put(1, -1, 0, 5);
  model->readTiles();
  ASSERT_EQ(model->findTargets({0, 0}, t), 2);
  EXPECT_EQ(t[0], Cell(-1, 1, 0));
  EXPECT_EQ(t[1], 18);
  // Both filled: nowhere to land.
  Put(-1, 1, 0, 5);
  model->readTiles();
  EXPECT_EQ(model->findTargets({0, 0}, t), 0);
  // Over a filled cell: nothing.
  EXPECT_EQ(model->findTargets({142, 0}, t), 0);
}

TEST_F(PuzzleModelTest, BoardQueriesAndTheFreeCellSnapshot) {
  Load();
  Put(1, -1, 0, 4);
  EXPECT_EQ(model->findTile({1, -1, 0}), Cell(1, -1, 0));
  EXPECT_EQ(model->findTile({0, 0, 0}), -1);
  EXPECT_EQ(model->checkTileIsInRange({4, -4, 0}), -1);
  // The snapshot is the one of the last readTiles.
  EXPECT_EQ(model->findEmptyArea({1, -1, 0}), Cell(1, -1, 0));
  model->readTiles();
  EXPECT_EQ(model->findEmptyArea({1, -1, 0}), -1);
  EXPECT_EQ(model->checkEmptyAreaIsInRange({0, 0, 0}), 18);
  EXPECT_EQ(model->checkEmptyAreaIsInRange({0, 4, -4}), -1);
}

TEST_F(PuzzleModelTest, OneEqualNeighbourDoesNotMerge) {
  Load();
  Put(1, -1, 0, 2);
  const MoveResult& r = DropSingle(18, 2);
  EXPECT_TRUE(r.merges.empty());
  EXPECT_EQ(model->tiles().size(), 2u);
  EXPECT_EQ(r.expGained, 0);
}

TEST_F(PuzzleModelTest, StraightLineIsEatenFarthestFirst) {
  Load();
  Put(1, -1, 0, 2);
  Put(2, -2, 0, 2);
  const MoveResult& r = DropSingle(18, 2);
  ASSERT_EQ(r.merges.size(), 1u);
  const MergeRecord& m = r.merges[0];
  EXPECT_EQ(m.rootCell, 18);
  EXPECT_EQ(m.newId, 3);
  EXPECT_EQ(m.score, NumController::getCombineNumber(3));
  EXPECT_EQ(m.batchCount, 3);
  ASSERT_EQ(m.eatCount, 2);
  const EatStep& far = r.eats[m.firstEat];
  const EatStep& mid = r.eats[m.firstEat + 1];
  EXPECT_EQ(far.cell, Cell(2, -2, 0));
  EXPECT_EQ(far.towardsCell, Cell(1, -1, 0));
  EXPECT_EQ(far.batch, 0);
  EXPECT_FALSE(far.isAll);
  EXPECT_EQ(far.direction, 4);
  EXPECT_EQ(mid.cell, Cell(1, -1, 0));
  EXPECT_EQ(mid.towardsCell, 18);
  EXPECT_EQ(mid.batch, 1);
  EXPECT_TRUE(mid.isAll);
  EXPECT_EQ(m.linkCount, 2);
  EXPECT_EQ(r.expGained, 2);
  EXPECT_EQ(model->currScore(), 4);
  EXPECT_EQ(model->tileAt(18).id, 3);
  EXPECT_EQ(model->tiles().size(), 1u);
  EXPECT_FALSE(model->board().cell(Cell(2, -2, 0)).isFilling);
}

// Tiles found from a tile that found several are still eaten towards the tile they were
// found from, and each counts as experience.
TEST_F(PuzzleModelTest, BranchedGroupsAreEatenWhole) {
  Load();
  Put(1, -1, 0, 2);   // A, found from the root
  Put(2, -1, -1, 2);  // B, found from A
  Put(1, -2, 1, 2);   // C, found from A
  Put(3, -2, -1, 2);  // D, found from B
  const MoveResult& r = DropSingle(18, 2);
  ASSERT_EQ(r.merges.size(), 1u);
  const MergeRecord& m = r.merges[0];
  EXPECT_EQ(r.expGained, 4);
  EXPECT_EQ(m.eatCount, 4);
  EXPECT_EQ(m.batchCount, 4);
  std::map<int, EatStep> byCell;
  for (int i = 0; i < m.eatCount; ++i) byCell[r.eats[m.firstEat + i].cell] = r.eats[m.firstEat + i];
  EXPECT_EQ(byCell[Cell(3, -2, -1)].towardsCell, Cell(2, -1, -1));
  EXPECT_EQ(byCell[Cell(3, -2, -1)].batch, 0);
  EXPECT_EQ(byCell[Cell(2, -1, -1)].towardsCell, Cell(1, -1, 0));
  EXPECT_EQ(byCell[Cell(1, -2, 1)].towardsCell, Cell(1, -1, 0));
  EXPECT_EQ(byCell[Cell(1, -2, 1)].batch, 1);
  EXPECT_EQ(byCell[Cell(1, -1, 0)].towardsCell, 18);
  EXPECT_TRUE(byCell[Cell(1, -1, 0)].isAll);
  for (const auto& [cell, step] : byCell) {
    EXPECT_FALSE(model->board().cell(cell).isFilling);
    // Every link and eat joins neighbours.
    EXPECT_GE(step.direction, 0);
  }
  EXPECT_EQ(model->tiles().size(), 1u);
}

TEST_F(PuzzleModelTest, NewTileMergesAgainWithOneNeighbour) {
  Load();
  Put(1, -1, 0, 0);
  Put(2, -2, 0, 0);
  Put(-1, 0, 1, 1);  // one tile of the next number
  Put(0, 1, -1, 2);  // and one of the number after
  const MoveResult& r = DropSingle(18, 0);
  ASSERT_EQ(r.merges.size(), 3u);
  EXPECT_EQ(r.merges[2].newId, 3);
  EXPECT_EQ(model->tiles().size(), 1u);
  EXPECT_EQ(r.expGained, 4);
}

TEST_F(PuzzleModelTest, GroupTileThatFailedMergesAfterAChainStarts) {
  Load();
  const int p0 = 18, p1 = Cell(1, 0, -1);
  Put(-1, 0, 1, 3);  // one neighbour of p0's number: not enough at first
  Put(2, 0, -2, 4);
  Put(2, -1, -1, 4);  // two neighbours of p1's number
  const MoveResult& r = DropPair(p0, 3, p1, 4);
  ASSERT_EQ(r.merges.size(), 2u);
  EXPECT_EQ(r.merges[0].rootCell, p1);
  EXPECT_EQ(r.merges[1].rootCell, p0);
  EXPECT_EQ(model->tileAt(p0).id, 4);
  EXPECT_EQ(model->tileAt(p1).id, 5);
}

TEST_F(PuzzleModelTest, EqualPairMergesIntoTileZero) {
  Load();
  const int p0 = 18, p1 = Cell(1, -1, 0);
  Put(-1, 1, 0, 1);
  const MoveResult& r = DropPair(p0, 1, p1, 1);
  ASSERT_EQ(r.merges.size(), 1u);
  EXPECT_EQ(r.merges[0].rootCell, p0);
  EXPECT_EQ(model->tileAt(p1).uid, 0u);
  EXPECT_EQ(model->tileAt(p0).id, 2);
}

TEST_F(PuzzleModelTest, GoalTileLeavesTheBoardAndEndsTheChain) {
  Load(/*goal0=*/3);  // goal level 0 aims at index 3
  Put(-1, 0, 1, 2);
  Put(-2, 0, 2, 2);
  Put(2, 0, -2, 5);
  Put(2, -1, -1, 5);
  // Pair: 2 at the centre (makes the goal), 5 beside two 5s (would merge, is not examined).
  const MoveResult& r = DropPair(18, 2, Cell(1, 0, -1), 5);
  ASSERT_EQ(r.merges.size(), 1u);
  EXPECT_TRUE(r.merges[0].goalReached);
  EXPECT_EQ(r.merges[0].goalLevelAfter, 1);
  EXPECT_EQ(model->cubeLevel(), 1);
  EXPECT_EQ(store.GetInt("cubeLevel", -1), 1);
  EXPECT_EQ(model->tileAt(18).uid, 0u);
  EXPECT_FALSE(model->board().cell(18).isFilling);
  EXPECT_EQ(model->currScore(), NumController::getCombineNumber(3));
  EXPECT_EQ(model->tileAt(Cell(1, 0, -1)).id, 5);
  EXPECT_EQ(model->tiles().size(), 3u);
}

TEST_F(PuzzleModelTest, LevelPassAfterTheThirdMergeWithTheLevelBeforeExperience) {
  Load(35, /*need=*/4);
  Put(1, -1, 0, 0);
  Put(2, -2, 0, 0);
  Put(-1, 0, 1, 1);
  Put(0, 1, -1, 2);
  const MoveResult& r = DropSingle(18, 0);
  ASSERT_EQ(r.merges.size(), 3u);
  ASSERT_EQ(redPacket.sent.size(), 1u);
  EXPECT_EQ(redPacket.sent[0], (std::pair<int, int>{3, 0}));
  EXPECT_TRUE(r.levelUp);
  EXPECT_EQ(model->playerLevel(), 1);
  EXPECT_EQ(model->currentCombineCount(), 0);
}

TEST_F(PuzzleModelTest, LevelPassCountCarriesOverWhileRedPacketsAreOff) {
  Load();
  redPacket.open = false;
  for (int move = 0; move < 4; ++move) {
    model->clearBoard();
    Put(1, -1, 0, 0);
    Put(2, -2, 0, 0);
    DropSingle(18, 0);
  }
  EXPECT_TRUE(redPacket.sent.empty());
  EXPECT_EQ(model->currentCombineCount(), 4);
  redPacket.open = true;
  model->clearBoard();
  DropSingle(18, 0);  // no merge, but the count already passes the trigger
  ASSERT_EQ(redPacket.sent.size(), 1u);
  EXPECT_EQ(redPacket.sent[0].first, 4);
}

TEST_F(PuzzleModelTest, ExperienceCapsAtOneLevelPerMove) {
  store.SetInt("levelSlider", 8);
  Load(35, /*need=*/10);
  ASSERT_EQ(model->levelSliderValue(), 8);
  for (int d = 0; d < 5; ++d) model->placeTile(model->board().neighbour(18, d), 0);
  const MoveResult& r = DropSingle(18, 0);
  EXPECT_EQ(r.expGained, 5);
  EXPECT_TRUE(r.levelUp);
  EXPECT_EQ(model->playerLevel(), 1);
  EXPECT_EQ(model->levelSliderValue(), 0);
  EXPECT_EQ(store.GetInt("playerLevel", -1), 1);
  EXPECT_EQ(store.GetInt("levelSlider", -1), 0);
}

TEST_F(PuzzleModelTest, BestScoreIsStoredOnlyWhenPassed) {
  store.SetInt("maxScore", 6);
  store.writes.clear();
  Load();
  Put(1, -1, 0, 2);
  Put(2, -2, 0, 2);
  DropSingle(18, 2);  // +4
  EXPECT_EQ(model->maxScore(), 6);
  EXPECT_EQ(store.writes.count("maxScore"), 0u);
  model->clearBoard();
  Put(1, -1, 0, 2);
  Put(2, -2, 0, 2);
  DropSingle(18, 2);  // 8 > 6
  EXPECT_EQ(model->maxScore(), 8);
  EXPECT_EQ(store.GetInt("maxScore", 0), 8);
  EXPECT_EQ(store.writes.count("currScore"), 0u);  // the running score is not stored
}

TEST_F(PuzzleModelTest, FillingTheLastCellLoses) {
  Load();
  // Distinct numbers everywhere: nothing can merge.
  for (int c = 0; c < 36; ++c) model->placeTile(c, c);
  const MoveResult& r = DropSingle(36, 38);
  EXPECT_TRUE(r.merges.empty());
  EXPECT_TRUE(r.lost);
  EXPECT_TRUE(model->Endgame());
  EXPECT_FALSE(model->setUpNewTile());
}

TEST_F(PuzzleModelTest, RestoreClampsStoredProgress) {
  store.SetInt("levelSlider", 500);
  store.SetInt("playerLevel", -3);
  Load(35, 10);
  EXPECT_EQ(model->playerLevel(), 0);
  EXPECT_EQ(model->levelSliderValue(), 10);
  EXPECT_EQ(model->levelSliderMax(), 10);
}

}  // namespace
}  // namespace game

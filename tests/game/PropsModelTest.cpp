/*
 * Checks how continue, the hammer, restart and the first-start record change a bare PuzzleModel,
 * with no screen involved. The board tests fill cells in index order, call one operation, and read
 * the result back through the tiles, the free-cell lookup and the offered group. The restart test
 * also seeds the in-memory store and reads it again through a second model.
 */
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "game/PuzzleModel.h"

namespace game {
namespace {

// Goals are named by number, not by index: k = 0 gives "36", which Nums() places at index 35, and
// k = 4 gives "40", its last entry.
std::string Levels() {
  std::string s = "{\"Datas\":[";
  for (int k = 0; k < 5; ++k)
    s += (k ? "," : "") + std::string("{\"goal\":\"") + std::to_string(36 + k) + "\",\"min\":\"1\"}";
  return s + "]}";
}
std::string Nums() {
  std::string s = "{\"Nums\":[";
  for (int i = 0; i < 40; ++i) s += (i ? "," : "") + std::string("{\"name\":\"") + std::to_string(i + 1) + "\"}";
  return s + "]}";
}

// Restart, continue, the hammer and the first-start date on the plain board model.
class PropsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(nums.initData(Levels(), Nums(), "{\"Exps\":[{\"exp\":100}]}"));
    model = std::make_unique<PuzzleModel>(nums, random, store, redPacket);
    model->initParam();
  }
  // Fills `count` cells with tiles that never merge (distinct numbers per neighbour ring).
  void Fill(int count) {
    for (int c = 0; c < count; ++c) model->placeTile(c, c);
    // placeTile leaves the free-cell snapshot as it was; without this call findEmptyArea would
    // still report the filled cells as free.
    model->readTiles();
  }

  NumController nums;
  testing::ScriptedRandom random{{}, 0};
  MemoryProgressStore store;
  RedPacketBridge redPacket;
  std::unique_ptr<PuzzleModel> model;
};

TEST_F(PropsModelTest, ContinueOnAFullBoardRemovesTenDistinctTiles) {
  Fill(37);
  ASSERT_TRUE(model->Endgame());
  model->setCurrScore(420);
  model->setCubeLevel(2);
  std::vector<int> removed;
  model->continueGame(10, removed);
  EXPECT_EQ(model->tiles().size(), 27u);
  EXPECT_EQ(std::set<int>(removed.begin(), removed.end()).size(), 10u);
  for (int cell : removed) {
    EXPECT_EQ(model->tileAt(cell).uid, 0u);
    // The test makes no readTiles call of its own, so continueGame has to refresh the snapshot, or
    // this gives -1 for the freed cells.
    EXPECT_GE(model->findEmptyArea(model->board().cell(cell).coor), 0) << "free cells not refreshed";
  }
  EXPECT_FALSE(model->Endgame());
  EXPECT_EQ(model->currScore(), 420);
  EXPECT_EQ(model->cubeLevel(), 2);
  EXPECT_EQ(model->groupCount(), 0);
  EXPECT_TRUE(model->setUpNewTile());
}

// Fewer tiles than the continue clears: all of them go, no draw past the list.
TEST_F(PropsModelTest, ContinueWithFewerTilesRemovesWhatThereIs) {
  // 9 and 10 sit at the limit of ten, and 0 checks that an empty board yields an empty list.
  for (int count : {0, 1, 9, 10}) {
    model->clearBoard();
    Fill(count);
    std::vector<int> removed;
    model->continueGame(10, removed);
    EXPECT_EQ(int(removed.size()), count) << count;
    EXPECT_TRUE(model->tiles().empty()) << count;
  }
}

TEST_F(PropsModelTest, HammerFreesOneCellAndKeepsTheGroup) {
  Fill(5);
  model->offerGroup(1, -1, 0);
  const uint32_t group = model->groupTile(0).uid;
  const int before = model->currScore();
  EXPECT_TRUE(model->hammerTile(2));
  EXPECT_EQ(model->tileAt(2).uid, 0u);
  EXPECT_EQ(model->tiles().size(), 4u);
  EXPECT_GE(model->findEmptyArea(model->board().cell(2).coor), 0);
  EXPECT_EQ(model->groupCount(), 1);
  EXPECT_EQ(model->groupTile(0).uid, group);
  EXPECT_EQ(model->currScore(), before);
  // Cell 2 was emptied above, while -1 and 37 lie just outside the valid cells 0 to 36.
  EXPECT_FALSE(model->hammerTile(2)) << "an empty cell";
  EXPECT_FALSE(model->hammerTile(-1));
  EXPECT_FALSE(model->hammerTile(37));
}

TEST_F(PropsModelTest, RestartKeepsLevelsAndBestScore) {
  store.SetInt("playerLevel", 3);
  store.SetInt("levelSlider", 40);
  store.SetInt("maxScore", 900);
  store.SetInt("cubeLevel", 2);
  store.SetInt("currScore", 120);
  // SetUp has already read the store, so the seeded values take effect only after a second
  // initParam. The slider's 40 stays under the need of 100, so restoring does not clamp it.
  model->initParam();
  Fill(12);
  model->offerGroup(1, 2, 0);
  model->resetGame();
  EXPECT_TRUE(model->tiles().empty());
  EXPECT_EQ(model->groupCount(), 0);
  EXPECT_EQ(model->cubeLevel(), 0);
  EXPECT_EQ(model->currScore(), 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt("cubeLevel", -1), 0);
  EXPECT_EQ(store.GetInt("currScore", -1), 0);
  EXPECT_EQ(model->playerLevel(), 3);
  EXPECT_EQ(model->levelSliderValue(), 40);
  EXPECT_EQ(model->maxScore(), 900);
  // The next launch reads the restart's zero score and the kept progress.
  PuzzleModel next(nums, random, store, redPacket);
  next.initParam();
  EXPECT_EQ(next.currScore(), 0);
  EXPECT_EQ(next.playerLevel(), 3);
  EXPECT_EQ(next.maxScore(), 900);
}

TEST_F(PropsModelTest, FirstStartDateIsWrittenOnce) {
  EXPECT_TRUE(model->recordFirstStart("12/26/26"));
  EXPECT_FALSE(model->recordFirstStart("12/27/26"));
  EXPECT_EQ(store.GetString("newUserCreateTime"), "12/26/26");
}

}  // namespace
}  // namespace game

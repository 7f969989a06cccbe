/*
 * Checks the geometry of the hexagonal board: its 37 cells in cube coordinates, the direction
 * table, and the conversion of positions into cells. Coordinates of a cell sum to zero and each
 * lies between -3 and 3. calcNewCoor may return a coordinate outside the board, and indexOf then
 * turns it into -1.
 */
#include "game/Board.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(GameConstant, DirectionLookupAndOpposites) {
  EXPECT_EQ(GameConstant::findCoorIndexByDiff({1, 0, -1}), 0);
  EXPECT_EQ(GameConstant::findCoorIndexByDiff({0, 1, -1}), 5);
  EXPECT_EQ(GameConstant::findCoorIndexByDiff({2, -1, -1}), -1);
  EXPECT_EQ(GameConstant::findCoorIndexByDiff({0, 0, 0}), -1);
  for (int d = 0; d < 6; ++d) {
    Cube delta = GameConstant::diffByIndex(d);
    EXPECT_EQ(delta.x + delta.y + delta.z, 0);
    EXPECT_EQ(GameConstant::diffByIndex(GameConstant::opposite(d)), Cube{} - delta) << d;
    // The angle is not brought into 0 to 360: direction 5 gives -60. The -1 of a failed lookup
    // follows the same formula and gives 300.
    EXPECT_EQ(GameConstant::eatAngle(d), 240 - 60 * d);
  }
  EXPECT_EQ(GameConstant::eatAngle(-1), 300);
}

TEST(Board, FloorFollowsTheBuildRule) {
  Board board;
  const auto& cells = board.floorTiles();
  std::set<std::tuple<int, int, int>> seen;
  for (const FloorCell& a : cells) {
    EXPECT_EQ(a.coor.x + a.coor.y + a.coor.z, 0);
    for (int v : {a.coor.x, a.coor.y, a.coor.z}) EXPECT_TRUE(v >= -3 && v <= 3);
    seen.insert({a.coor.x, a.coor.y, a.coor.z});
  }
  // The set drops duplicates, so 37 entries also prove that no cell appears twice. The rows hold
  // 4, 5, 6, 7, 6, 5 and 4 cells.
  EXPECT_EQ(seen.size(), 37u);
  EXPECT_EQ(cells[18].coor, (Cube{0, 0, 0}));
  EXPECT_EQ(cells[18].position, (Vec2{0, 0}));
  // Top row first, left to right; bottom row last.
  EXPECT_EQ(cells[0].coor, (Cube{0, 3, -3}));
  // Cells are 142 apart in a row and rows 120 apart. Four centred cells start at -1.5 * 142 =
  // -213, and the third row above the middle lies at 360.
  EXPECT_EQ(cells[0].position, (Vec2{-213, 360}));
  EXPECT_EQ(cells[3].coor, (Cube{3, 0, -3}));
  EXPECT_EQ(cells[15].coor, (Cube{-3, 3, 0}));
  EXPECT_EQ(cells[15].position, (Vec2{-426, 0}));
  EXPECT_EQ(cells[33].coor, (Cube{-3, 0, 3}));
  EXPECT_EQ(cells[36].coor, (Cube{0, -3, 3}));
  EXPECT_EQ(cells[36].position, (Vec2{213, -360}));
  int decorated = 0;
  for (int i = 0; i < 37; ++i) {
    decorated += cells[i].decorated;
    if (cells[i].decorated) {
      const Cube& c = cells[i].coor;
      // Half the sum of the absolute values is the number of steps from the centre. The centre and
      // the 12 cells two steps away make the 13 decorated ones.
      int dist = (std::abs(c.x) + std::abs(c.y) + std::abs(c.z)) / 2;
      EXPECT_TRUE(dist == 0 || dist == 2) << i;
    }
  }
  EXPECT_EQ(decorated, 13);
  // Neighbours agree with the direction table.
  EXPECT_EQ(board.neighbour(18, 0), board.indexOf({1, 0, -1}));
  // Cell 0 lies in the top row, and direction 5 would lead to z = -4, off the board.
  EXPECT_EQ(board.neighbour(0, 5), -1);
}

TEST(Board, RangeAndLookupOffTheBoard) {
  Board board;
  EXPECT_TRUE(Board::isInRange({3, -3, 0}));
  for (Cube c : {Cube{4, -4, 0}, Cube{-4, 0, 4}, Cube{0, 4, -4}, Cube{1, 3, -4}})
    EXPECT_FALSE(Board::isInRange(c));
  EXPECT_EQ(board.indexOf({4, -4, 0}), -1);
  EXPECT_EQ(board.indexOf({-4, 2, 2}), -1);
}

TEST(Board, EveryCellCentreConvertsToItsOwnCell) {
  Board board;
  for (const FloorCell& a : board.floorTiles()) EXPECT_EQ(Board::calcNewCoor(a.position), a.coor);
  EXPECT_EQ(Board::calcNewCoor({0, 0}), (Cube{0, 0, 0}));
}

// Halfway positions go to the even neighbour; the row is decided before the cell.
TEST(Board, PositionToCellRoundsHalvesToEvenRowFirst) {
  // In the middle row the column is c = x / 142 + 3, so x = 71 gives 3.5 and rounds to 4. For the
  // last case the cell above, centred at (71, 120), is about 60 away and the chosen one about 93,
  // yet y = 59.9 rounds to row 0 and settles it.
  struct Case {
    Vec2 p;
    Cube want;
  } cases[] = {
      {{0, 60}, {0, 0, 0}},        // y/120 = 0.5 -> row 0 (even)
      {{0, 180}, {1, 1, -2}},      // 1.5 -> 2; on the 5-cell row, c = 2.5 -> 2
      {{0, -60}, {0, 0, 0}},       // -0.5 -> 0
      {{0, -180}, {-1, -1, 2}},    // -1.5 -> -2
      {{71, 0}, {1, -1, 0}},       // middle row: c = 3.5 -> 4
      {{-71, 0}, {-1, 1, 0}},      // c = 2.5 -> 2
      {{213, 0}, {1, -1, 0}},      // c = 4.5 -> 4
      {{0, 120}, {0, 1, -1}},      // 6-cell row: c = 2.5 -> 2 (x = -71)
      {{0, -120}, {-1, 0, 1}},     // c = 2.5 -> 2 (x = -71)
      {{70, 59}, {0, 0, 0}},
      {{72, 61}, {1, 0, -1}},
      // The row is taken first, so a point between rows picks the row, not the nearest centre.
      {{71, 59.9f}, {1, -1, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Board::calcNewCoor(c.p), c.want) << c.p.x << "," << c.p.y;
  EXPECT_EQ(Board::roundHalfEven(2.5), 2);
  EXPECT_EQ(Board::roundHalfEven(3.5), 4);
  // Rounding away from zero would give -3 here, and rounding up would give 3 for 2.5 above.
  EXPECT_EQ(Board::roundHalfEven(-2.5), -2);
  EXPECT_EQ(Board::roundHalfEven(-0.5), 0);
  EXPECT_EQ(Board::roundHalfEven(-35.5), -36);
}

TEST(Board, FarPositionsStayOffTheBoard) {
  Board board;
  // 1e30 is far beyond the range of an int, and converting such a float directly is undefined in
  // C++. The function has to handle it first and still return a coordinate off the board.
  for (Vec2 p : {Vec2{1e30f, 0}, Vec2{0, -1e30f}, Vec2{5000, 5000}})
    EXPECT_EQ(board.indexOf(Board::calcNewCoor(p)), -1);
}

TEST(Board, DropAreaBoundsAreInclusive) {
  // The limits lie half a spacing beyond the outermost centres: 426 + 71 = 497 across and 360 + 60
  // = 420 up and down.
  EXPECT_TRUE(Board::checkAreaPos({497, 420}));
  EXPECT_TRUE(Board::checkAreaPos({-497, -420}));
  EXPECT_FALSE(Board::checkAreaPos({497.5f, 0}));
  EXPECT_FALSE(Board::checkAreaPos({0, -420.5f}));
}

}  // namespace
}  // namespace game

#include "game/GroupInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class RecordingListener : public GroupInputListener {
 public:
  void PlaySound(std::string_view name) override { log.push_back("sound " + std::string(name)); }
  void ShowHint() override { ++hints; }
  void HideHint() override { ++hides; }
  void DragGroup(Vec2 d) override { last = d; ++drags; }
  bool PutGroup() override { log.push_back("put"); return canPut; }
  void SnapBack() override { log.push_back("snap"); }
  void StartTurn() override { ++turns; }
  std::vector<std::string> log;
  int hints = 0, hides = 0, drags = 0, turns = 0;
  bool canPut = false;
  Vec2 last;
};

class GroupInputTest : public ::testing::Test {
 protected:
  void SetUp() override { input.OnGroupOffered(true); }
  void Frame(Vec2 p, bool held) {
    now += 1.0 / 60;
    input.Update(1.f / 60, now, p, held);
  }
  RecordingListener listener;
  GroupInput input{listener};
  double now = 0;
};

TEST_F(GroupInputTest, QuickPressIsATapThatTurnsThePair) {
  input.F_PressNewTileDown({100, 100}, now);
  Frame({110, 100}, true);  // 10 px, one frame: still a tap
  input.F_PressNewTileUp();
  input.rotateBirth();
  EXPECT_EQ(listener.turns, 1);
  EXPECT_EQ(listener.drags, 0);
  EXPECT_FALSE(input.canMoveNewTile());  // during the turn
  input.rotateBirth();                   // ignored while turning
  EXPECT_EQ(listener.turns, 1);
  input.EndTurn();
  EXPECT_TRUE(input.canMoveNewTile());
  EXPECT_TRUE(input.canTriggerBtn());
}

TEST_F(GroupInputTest, SingleTilesNeverTurn) {
  input.OnGroupOffered(false);
  input.F_PressNewTileDown({0, 0}, now);
  input.F_PressNewTileUp();
  input.rotateBirth();
  EXPECT_EQ(listener.turns, 0);
}

// Travel over 30 px, or a hold over 0.2 s, starts a drag; both thresholds are strict.
TEST_F(GroupInputTest, DragThresholdsAreStrict) {
  input.F_PressNewTileDown({0, 0}, now);
  Frame({30, 0}, true);
  EXPECT_FALSE(input.isPress());
  Frame({30.5f, 0}, true);
  EXPECT_TRUE(input.isPress());
  input.F_PressNewTileUp();

  now = 10;
  input.F_PressNewTileDown({0, 0}, now);
  now += 0.2;
  input.Update(0.f, now, {0, 0}, true);
  EXPECT_FALSE(input.isPress());
  now += 0.001;
  input.Update(0.f, now, {0, 0}, true);
  EXPECT_TRUE(input.isPress());
  // A still hold hovers the group 1.5 tile heights above its home.
  EXPECT_EQ(listener.last, (Vec2{0, 210}));
}

// Pointer travel is converted to board units, with screen y pointing down.
TEST_F(GroupInputTest, TravelIsConvertedToBoardUnits) {
  input.setUnitsPerPixel(2.f);  // a 540-wide window on the 1080 canvas
  input.F_PressNewTileDown({100, 500}, now);
  Frame({150, 400}, true);
  EXPECT_EQ(listener.last, (Vec2{100, 200 + 210}));
}

TEST_F(GroupInputTest, ClickEndingADragDoesNotTurn) {
  input.F_PressNewTileDown({0, 0}, now);
  Frame({80, 0}, true);
  input.F_PressNewTileUp();  // nowhere to land: snap back
  input.rotateBirth();       // the click that ends the same press
  EXPECT_EQ(listener.turns, 0);
  EXPECT_EQ(listener.log, (std::vector<std::string>{"sound block_pick", "put", "sound block_back", "snap"}));
  EXPECT_TRUE(input.canTriggerBtn());
  // The next tap turns again.
  input.F_PressNewTileDown({0, 0}, now);
  input.F_PressNewTileUp();
  input.rotateBirth();
  EXPECT_EQ(listener.turns, 1);
}

TEST_F(GroupInputTest, InputIsClosedFromTheDropUntilTheNextGroup) {
  listener.canPut = true;
  input.F_PressNewTileDown({0, 0}, now);
  Frame({0, -100}, true);
  input.F_PressNewTileUp();
  EXPECT_TRUE(input.inputClosed());
  const int drags = listener.drags;
  input.F_PressNewTileDown({0, 0}, now);
  Frame({0, -100}, true);
  input.F_PressNewTileUp();
  input.rotateBirth();
  EXPECT_EQ(listener.drags, drags);
  EXPECT_EQ(listener.turns, 0);
  input.OnMoveEnded(false);
  EXPECT_TRUE(input.inputClosed());
  input.OnGroupOffered(true);
  input.F_PressNewTileDown({0, 0}, now);
  Frame({0, -100}, true);
  EXPECT_GT(listener.drags, drags);
}

// A move without merges can end, and offer the next group, inside the drop itself.
TEST_F(GroupInputTest, GroupOfferedDuringTheDropIsPlayable) {
  class Reentrant : public RecordingListener {
   public:
    bool PutGroup() override {
      input->OnMoveEnded(false);
      input->OnGroupOffered(true);
      return true;
    }
    GroupInput* input = nullptr;
  } listener;
  GroupInput input(listener);
  listener.input = &input;
  input.OnGroupOffered(true);
  input.F_PressNewTileDown({0, 0}, 0);
  input.Update(0.016f, 0.016, {0, -100}, true);
  input.F_PressNewTileUp();
  EXPECT_FALSE(input.inputClosed());
}

TEST_F(GroupInputTest, LossKeepsInputClosed) {
  input.OnMoveEnded(true);
  input.F_PressNewTileDown({0, 0}, now);
  Frame({0, -100}, true);
  EXPECT_EQ(listener.drags, 0);
}

TEST_F(GroupInputTest, IdleHintAfterFiveSecondsWithoutInput) {
  int frames = 0;
  while (listener.hints == 0 && frames < 1000) {
    input.Update(0.125f, now += 0.125, {0, 0}, false);
    ++frames;
  }
  EXPECT_EQ(frames, 40);  // exactly 5 s: the hint comes at >= 5
  EXPECT_FALSE(input.canCountTime());
  for (int i = 0; i < 100; ++i) input.Update(0.1f, now += 0.1, {0, 0}, false);
  EXPECT_EQ(listener.hints, 1);  // once, until something resets the timer
  // A tap resets and re-arms the timer.
  input.F_PressNewTileDown({0, 0}, now);
  input.F_PressNewTileUp();
  input.rotateBirth();
  EXPECT_TRUE(input.canCountTime());
  EXPECT_EQ(input.sleepTime(), 0.f);
  // Holding the pointer anywhere keeps the hint away.
  for (int i = 0; i < 100; ++i) input.Update(0.1f, now += 0.1, {500, 500}, true);
  EXPECT_EQ(listener.hints, 1);
}

}  // namespace
}  // namespace game

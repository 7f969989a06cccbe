#pragma once
#include <string_view>

#include "game/GameConstant.h"

namespace game {

// What the drag rules ask of the board owner.
class GroupInputListener {
 public:
  virtual ~GroupInputListener() = default;
  virtual void PlaySound(std::string_view name) {}
  virtual void ShowHint() {}
  virtual void HideHint() {}
  // The group's displacement from home, in board units; targets follow it.
  virtual void DragGroup(Vec2 displacement) {}
  // Commits the group where it hovers and starts the move; false when it cannot land there.
  virtual bool PutGroup() { return false; }
  // Returns the group home (keeping its turn) and clears the highlighted cells.
  virtual void SnapBack() {}
  // Starts the 0.1 s turn of the pair; the listener calls `EndTurn` when it is over.
  virtual void StartTurn() {}
};

// The press, drag, drop, tap and idle-hint rules of the offered group, in screen pixels
// and seconds, with no frames or objects: the move controller feeds it pointer events.
class GroupInput {
 public:
  explicit GroupInput(GroupInputListener& listener) : listener_(listener) {}

  // Board units per screen pixel; pointer travel is converted with it so the group
  // stays under the finger on a scaled canvas. Screen y grows downwards.
  void setUnitsPerPixel(float k) { unitsPerPixel_ = k; }

  void F_PressNewTileDown(Vec2 pointer, double now);
  void F_PressNewTileUp();
  // Drops the press without a drop: a dragged group goes home (something covered the
  // screen under the finger).
  void CancelPress();
  void rotateBirth();
  // One frame: `pointer` is the raw pointer, `pointerHeld` whether it is down anywhere.
  void Update(float deltaTime, double now, Vec2 pointer, bool pointerHeld);

  // A new group is offered: input is accepted again.
  void OnGroupOffered(bool isPair);
  // The move has ended; on a loss input stays closed.
  void OnMoveEnded(bool lost);
  void EndTurn();
  // Resets the idle timer (props and panels).
  void ResetIdle() { sleepTime_ = 0; }

  bool canMoveNewTile() const { return canMoveNewTile_; }
  bool canRotate() const { return canRotate_; }
  bool canTriggerBtn() const { return canTriggerBtn_; }
  bool canCountTime() const { return canCountTime_; }
  bool isPress() const { return isPress_; }
  bool isTouch() const { return isTouch_; }
  bool inputClosed() const { return closed_; }
  float sleepTime() const { return sleepTime_; }
  float distanceDrag() const { return distanceDrag_; }
  void setCanMoveNewTile(bool v) { canMoveNewTile_ = v; }
  void setCanTriggerBtn(bool v) { canTriggerBtn_ = v; }
  void setCanCountTime(bool v) { canCountTime_ = v; }

  static constexpr float interval = 0.2f;
  static constexpr float limitDistanceDrag = 30.f;
  static constexpr float hintDelay = 5.f;

 private:
  void rotate();
  void playGuideAnim();
  Vec2 displacement(Vec2 pointer) const;

  GroupInputListener& listener_;
  float unitsPerPixel_ = 1.f;
  bool canMoveNewTile_ = true;
  bool canRotate_ = false;
  bool canTriggerBtn_ = true;
  bool canCountTime_ = true;
  bool isPress_ = false;
  bool isPointerDown_ = false;
  bool isTouch_ = false;
  bool pressWasDrag_ = false;  // the click that ends a drag must not turn the pair
  bool closed_ = true;         // from the drop (or start) until a group is offered
  bool isPair_ = false;
  Vec2 firstTouch_;
  double recordTime_ = 0;
  float sleepTime_ = 0;
  float distanceDrag_ = 0;
};

}  // namespace game

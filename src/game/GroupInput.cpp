/*
 * Sorts presses on the offered group into taps and drags and reports the outcome to the listener.
 * F_PressNewTileDown opens a touch, Update promotes it to a drag after 0.2 s or 30 pixels of
 * travel, and F_PressNewTileUp drops a dragged group or leaves a tap for rotateBirth. An accepted
 * drop keeps closed_ set until OnGroupOffered, so no press starts during a move.
 */
#include "game/GroupInput.h"

#include <cmath>

namespace game {

void GroupInput::F_PressNewTileDown(Vec2 pointer, double now) {
  listener_.HideHint();
  if (!canMoveNewTile_ || closed_) return;
  canRotate_ = true;
  listener_.PlaySound("block_pick");
  isPointerDown_ = true;
  recordTime_ = now;
  distanceDrag_ = 0;
  firstTouch_ = pointer;
  isTouch_ = true;
  pressWasDrag_ = false;
}

void GroupInput::F_PressNewTileUp() {
  if (!canMoveNewTile_ || closed_ || !isTouch_) return;
  isPointerDown_ = false;
  isTouch_ = false;
  if (!isPress_) {
    canTriggerBtn_ = true;
  } else {
    pressWasDrag_ = true;
    // Closed before the move starts: a move without merges may end, and offer the next
    // group, inside PutGroup.
    closed_ = true;
    if (!listener_.PutGroup()) {
      closed_ = false;
      listener_.PlaySound("block_back");
      listener_.SnapBack();
      canCountTime_ = true;
      sleepTime_ = 0;
      canTriggerBtn_ = true;
    }
  }
  isPress_ = false;
}

void GroupInput::CancelPress() {
  if (!isTouch_) return;
  const bool dragged = isPress_;
  isPointerDown_ = false;
  isTouch_ = false;
  isPress_ = false;
  pressWasDrag_ = dragged;
  if (dragged) listener_.SnapBack();
  canCountTime_ = true;
  sleepTime_ = 0;
  canTriggerBtn_ = true;
}

// Expects F_PressNewTileUp to have run first: by then isPress_ is cleared, and pressWasDrag_ is
// what tells a finished drag from a tap.
void GroupInput::rotateBirth() {
  if (isPress_) return;
  if (pressWasDrag_) {
    pressWasDrag_ = false;
    return;
  }
  if (closed_) return;
  listener_.HideHint();
  rotate();
  canCountTime_ = true;
  sleepTime_ = 0;
}

void GroupInput::rotate() {
  if (isPress_ || !canRotate_ || !canMoveNewTile_ || !isPair_) return;
  // Both flags stay down until EndTurn, so neither a new press nor a second tap can interrupt the
  // turn.
  canRotate_ = false;
  canMoveNewTile_ = false;
  listener_.StartTurn();
}

void GroupInput::EndTurn() {
  canRotate_ = true;
  canMoveNewTile_ = true;
}

void GroupInput::playGuideAnim() {
  canCountTime_ = false;
  listener_.ShowHint();
}

Vec2 GroupInput::displacement(Vec2 pointer) const {
  const Vec2 travel = pointer - firstTouch_;
  // Screen y is negated to point up, and the group is lifted 1.5 tiles above the finger: at 0.5
  // units per pixel, travel (40, -60) gives (20, 30 + 1.5 tiles).
  return {travel.x * unitsPerPixel_, -travel.y * unitsPerPixel_ + 1.5f * GameConstant::tileHeight};
}

void GroupInput::Update(float deltaTime, double now, Vec2 pointer, bool pointerHeld) {
  if (isPointerDown_ && now - recordTime_ > interval) isPress_ = true;
  sleepTime_ += deltaTime;
  if (sleepTime_ >= hintDelay && canCountTime_) {
    playGuideAnim();
    sleepTime_ = 0;
  }
  if (isTouch_) {
    canCountTime_ = false;
    const Vec2 travel = pointer - firstTouch_;
    distanceDrag_ = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    // Exactly 30 pixels still counts as a tap. Once isPress_ is set, moving back inside the limit
    // stays a drag.
    if (isPress_ || distanceDrag_ > limitDistanceDrag) {
      canRotate_ = false;
      isPress_ = true;
      listener_.DragGroup(displacement(pointer));
    }
    canTriggerBtn_ = false;
  }
  if (pointerHeld) {
    canCountTime_ = false;
    listener_.HideHint();
  }
}

void GroupInput::OnGroupOffered(bool isPair) {
  isPair_ = isPair;
  closed_ = false;
}

void GroupInput::OnMoveEnded(bool lost) {
  closed_ = true;
  if (!lost) canMoveNewTile_ = true;
  distanceDrag_ = 0;
  canTriggerBtn_ = true;
  canCountTime_ = true;
  sleepTime_ = 0;
}

}  // namespace game

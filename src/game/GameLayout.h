#pragma once
#include "game/GameConstant.h"

namespace game {

// Where the game screen puts things on its 1080x1920 reference canvas, and how the
// canvas maps to window pixels. Reference y grows downwards; the board plane's upwards.
class GameLayout {
 public:
  static constexpr float referenceWidth = 1080;
  static constexpr float referenceHeight = 1920;
  // Board centre and the offered group's home, in reference units.
  static constexpr Vec2 boardCentre{540, 1010};
  static constexpr Vec2 groupHome{540, 1660};

  // Fits the reference canvas into a window: matches the width on tall screens (height
  // over width at least 1.35) and the height on squarer ones, centred.
  GameLayout(int windowWidth = 1080, int windowHeight = 1920);

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // Window pixels per reference unit.
  float scale() const { return scale_; }
  bool matchesHeight() const { return matchHeight_; }

  Vec2 referenceToWindow(Vec2 r) const { return {offsetX_ + r.x * scale_, offsetY_ + r.y * scale_}; }
  Vec2 windowToReference(Vec2 w) const { return {(w.x - offsetX_) / scale_, (w.y - offsetY_) / scale_}; }
  static Vec2 boardToReference(Vec2 p) { return {boardCentre.x + p.x, boardCentre.y - p.y}; }
  static Vec2 referenceToBoard(Vec2 r) { return {r.x - boardCentre.x, boardCentre.y - r.y}; }
  Vec2 boardToWindow(Vec2 p) const { return referenceToWindow(boardToReference(p)); }
  // The group's home in the board plane.
  static Vec2 homeInBoard() { return referenceToBoard(groupHome); }

 private:
  int windowWidth_, windowHeight_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  bool matchHeight_ = false;
};

}  // namespace game

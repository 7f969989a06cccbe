#pragma once
#include "game/GameConstant.h"

namespace game {

// Where the game screen puts things on its 1080x1920 reference canvas, and how the
// canvas maps to window pixels. Reference y grows downwards; the board plane's upwards.
class GameLayout {
 public:
  static constexpr float referenceWidth = 1080;
  static constexpr float referenceHeight = 1920;
  // The ad banner's strip across the bottom of the window, in units of the reference
  // width (150 on a 1080-wide window). Nothing of the game screen goes there.
  static constexpr float bannerBand = 150;
  // What the game screen draws lies within the reference canvas above its banner strip.
  static constexpr float contentHeight = referenceHeight - bannerBand;
  // Board centre, the offered group's home and the prop buttons, in reference units.
  static constexpr Vec2 boardCentre{540, 985};
  static constexpr Vec2 groupHome{540, 1605};
  static constexpr float propsY = 1590;

  // Fits the reference canvas into a window. The matching rule of the screen shape
  // (the width on tall screens, height over width at least 1.35, else the height) gives
  // the scale unless the content would then reach into the banner strip at the bottom
  // or a band kept free at the top (`topBand`, in units of the reference width); then
  // it shrinks to fit between them. Centred across, and in the space between the bands.
  GameLayout(int windowWidth = 1080, int windowHeight = 1920, float topBand = 0);

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  float topBand() const { return topBand_; }
  // Window pixels per reference unit.
  float scale() const { return scale_; }
  bool matchesHeight() const { return matchHeight_; }
  // Window y where the banner strip starts.
  float bannerTop() const { return bannerTop_; }

  Vec2 referenceToWindow(Vec2 r) const { return {offsetX_ + r.x * scale_, offsetY_ + r.y * scale_}; }
  Vec2 windowToReference(Vec2 w) const { return {(w.x - offsetX_) / scale_, (w.y - offsetY_) / scale_}; }
  static Vec2 boardToReference(Vec2 p) { return {boardCentre.x + p.x, boardCentre.y - p.y}; }
  static Vec2 referenceToBoard(Vec2 r) { return {r.x - boardCentre.x, boardCentre.y - r.y}; }
  Vec2 boardToWindow(Vec2 p) const { return referenceToWindow(boardToReference(p)); }
  // The group's home in the board plane.
  static Vec2 homeInBoard() { return referenceToBoard(groupHome); }

 private:
  int windowWidth_, windowHeight_;
  float topBand_ = 0;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0, bannerTop_ = 0;
  bool matchHeight_ = false;
};

}  // namespace game

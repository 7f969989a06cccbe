#include "game/GameLayout.h"

#include <algorithm>

namespace game {

GameLayout::GameLayout(int windowWidth, int windowHeight, float topBand)
    : windowWidth_(windowWidth > 0 ? windowWidth : 1),
      windowHeight_(windowHeight > 0 ? windowHeight : 1),
      topBand_(std::max(0.f, topBand)) {
  const float w = float(windowWidth_), h = float(windowHeight_);
  matchHeight_ = h / w < 1.35f;
  const float byRule = matchHeight_ ? h / referenceHeight : w / referenceWidth;
  // The bands are sized by the window's width, as the banner and the head-up planes are.
  const float unit = w / referenceWidth;
  const float top = topBand_ * unit;
  bannerTop_ = std::max(top + 1.f, h - bannerBand * unit);
  const float room = bannerTop_ - top;
  scale_ = std::max(0.01f, std::min(byRule, room / contentHeight));
  offsetX_ = (w - referenceWidth * scale_) * 0.5f;
  offsetY_ = top + (room - contentHeight * scale_) * 0.5f;
}

}  // namespace game

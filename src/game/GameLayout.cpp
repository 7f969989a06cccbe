#include "game/GameLayout.h"

namespace game {

GameLayout::GameLayout(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth > 0 ? windowWidth : 1), windowHeight_(windowHeight > 0 ? windowHeight : 1) {
  matchHeight_ = float(windowHeight_) / float(windowWidth_) < 1.35f;
  scale_ = matchHeight_ ? windowHeight_ / referenceHeight : windowWidth_ / referenceWidth;
  offsetX_ = (windowWidth_ - referenceWidth * scale_) * 0.5f;
  offsetY_ = (windowHeight_ - referenceHeight * scale_) * 0.5f;
}

}  // namespace game

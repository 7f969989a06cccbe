#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/GameConstant.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

class PuzzleGraphic;

// Sprite-frame effects played on one image: tile appear and vanish, goal, level-up
// and the eat effect between merging tiles.
class AnimController : public engine::Component {
 public:
  PuzzleGraphic* image = nullptr;  // the image on this object when not set
  std::string tileSprite, goalSprite, levelSprite;
  std::vector<std::string> animationSprites, eatSprites1, eatSprites2;

  int AnimationAmount() const { return int(animationSprites.size()); }
  int eatAmount1() const { return int(eatSprites1.size()); }
  int eatAmount2() const { return int(eatSprites2.size()); }

  engine::Routine PlayTileAnimation();
  engine::Routine PlayGoalAnimation();
  engine::Routine PlayLevelUpAAnimation();
  // Eat frames (set 1 when isAll, else set 2), then `call`; a hidden image ends at once.
  engine::Routine PlayEatThreeAnimation(bool isAll, std::function<void()> call);
  engine::Routine PlayEatOneAnimation(Vec2 pos);
  engine::Routine PlayEatTwoAnimation(Vec2 pos);

  static constexpr float tileFrameTime = 0.005f;
  static constexpr float goalFrameTime = 0.03f;
  static constexpr float levelFrameTime = 0.01f;
  static constexpr float eatFrameTime = 0.005f;

 private:
  PuzzleGraphic* target();
  engine::Routine Forward(float scale, std::string rest, float perFrame);
  engine::Routine EatFrames(std::vector<std::string> frames, Vec2 pos);
};

}  // namespace game

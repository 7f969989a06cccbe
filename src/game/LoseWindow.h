#pragma once
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace game {

// The lose panel: the best and the current score, restart and continue.
class LoseWindow : public engine::Component {
 public:
  void Awake() override;
  engine::Button* resetBtn = nullptr;
  engine::Button* continueBtn = nullptr;
  engine::Text* maxScoreText = nullptr;
  engine::Text* scoreText = nullptr;
  engine::GameObject* mAnimRoot = nullptr;
};

}  // namespace game

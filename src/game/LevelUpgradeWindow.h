#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace game {

// The level-up panel: the new player level counted up from the last, and "next".
class LevelUpgradeWindow : public engine::Component {
 public:
  void Awake() override;
  engine::Button* nextBtn = nullptr;
  engine::Text* levelText = nullptr;
  engine::GameObject* levelImg = nullptr;
  engine::GameObject* mAnimRoot = nullptr;
  // The count-up shown when the panel opens (`level` is the player level shown as level + 1).
  engine::Routine updateText(int level);
};

}  // namespace game

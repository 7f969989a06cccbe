/*
 * Finds the panel's nodes, wires the next button to close the panel, and plays the level count-up.
 * Awake has to run before updateText, which works on the label and badge found there.
 */
#include "game/LevelUpgradeWindow.h"

#include "game/GameServices.h"
#include "game/Motion.h"
#include "game/PanelNodes.h"
#include "game/UIManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void LevelUpgradeWindow::Awake() {
  engine::GameObject* root = gameObject();
  mAnimRoot = PanelNode(root, "AnimRoot");
  levelImg = PanelNode(root, "AnimRoot/Panel/Content/LevelImg");
  levelText = PanelPart<engine::Text>(root, "AnimRoot/Panel/Content/LevelText");
  nextBtn = PanelPart<engine::Button>(root, "AnimRoot/Panel/Content/NextBtn");
  if (nextBtn)
    nextBtn->onClick.AddListener([] {
      GameServices& s = GameServices::Current();
      s.sounds->PlaySound("button");
      s.ads->hideNative();
      UIManager::Instance()->hideUpgradePanel();
    });
}

engine::Routine LevelUpgradeWindow::updateText(int level) {
  // The routine spans several waits, so it holds Refs and tests them again after each one in case
  // the panel is destroyed midway.
  engine::Ref<engine::Text> label(levelText);
  engine::Ref<engine::GameObject> image(levelImg);
  if (label) label->SetText(std::to_string(level));
  co_await engine::WaitForSeconds(1.0);
  if (image) co_await Motion::ScaleTo(image, 1.1f, 0.2f);
  if (image) co_await Motion::ScaleTo(image, 0.f, 0.2f);
  if (label) label->SetText("");
  // The level-up frames: the badge grows back with the new level.
  if (image) co_await Motion::ScaleTo(image, 1.f, 0.3f, engine::Ease::OutBack);
  // For level 4 the label shows 4, goes blank while the badge regrows, then shows 5.
  if (label) label->SetText(std::to_string(level + 1));
}

}  // namespace game

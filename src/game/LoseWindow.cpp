/*
 * Finds the lose panel's texts and buttons and wires both buttons to one shared close handler.
 * Restart calls resetGame on the board and continue calls continueGame; either way the native ad
 * and the panel are then hidden.
 */
#include "game/LoseWindow.h"

#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PanelNodes.h"
#include "game/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void LoseWindow::Awake() {
  engine::GameObject* root = gameObject();
  mAnimRoot = PanelNode(root, "AnimRoot");
  maxScoreText = PanelPart<engine::Text>(root, "AnimRoot/Panel/Content/MaxScoreText");
  scoreText = PanelPart<engine::Text>(root, "AnimRoot/Panel/Content/ScoreText");
  resetBtn = PanelPart<engine::Button>(root, "AnimRoot/Panel/Content/ResetBtn");
  continueBtn = PanelPart<engine::Button>(root, "AnimRoot/Panel/Content/ContinueBtn");
  auto close = [](bool restart) {
    GameServices& s = GameServices::Current();
    s.sounds->PlaySound("button");
    // With no board present the choice is skipped, but the panel still closes.
    if (GridController* grid = GridController::Instance()) {
      if (restart) grid->resetGame();
      else grid->continueGame();
    }
    s.ads->hideNative();
    UIManager::Instance()->hideLosePanel();
  };
  if (resetBtn) resetBtn->onClick.AddListener([close] { close(true); });
  if (continueBtn) continueBtn->onClick.AddListener([close] { close(false); });
}

}  // namespace game

#pragma once

namespace game {

// The puzzle's panels (level-up, lose, settings); the panels' issue fills it in.
// The defaults only write log lines.
class GamePanels {
 public:
  virtual ~GamePanels() = default;
  virtual void showUpgradePanel(int playerLevel);
  virtual void showLosePanel(int score, int bestScore);
  virtual void showSettingPanel();
};

}  // namespace game

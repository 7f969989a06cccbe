/*
 * Writes one log line per call and draws nothing, so the game can run until an overriding object
 * is installed in GameServices.
 */
#include "game/GamePanels.h"

#include <string>

#include "platform/core/Log.h"

namespace game {

void GamePanels::showUpgradePanel(int playerLevel) {
  engine::Debug::Log("player level up: " + std::to_string(playerLevel));
}

void GamePanels::showLosePanel(int score, int bestScore) {
  engine::Debug::Log("board full: game over, score " + std::to_string(score) + ", best " + std::to_string(bestScore));
}

void GamePanels::showSettingPanel() { engine::Debug::Log("settings"); }

}  // namespace game

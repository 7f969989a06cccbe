/*
 * Asks the loader on each call and caches nothing here.
 */
#include "game/GameConfig.h"

#include "framework/config/ConfigManager.h"

namespace game {

const GameConfig& GameConfig::Live() { return framework::ConfigManager<GameConfig>::Instance().GetConfig(); }

}  // namespace game

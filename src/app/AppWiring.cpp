// Fills the game's outside services with the app's layers before the game screen is
// built, and starts the configuration chain once it is.
#include "app/AppAdsBridge.h"
#include "app/AppAnalyticsBridge.h"
#include "ads/PuzzleADManager.h"
#include "game/GameConfig.h"
#include "game/GlobalSetting.h"
#include "game/GameConfigManager.h"
#include "game/GameServices.h"
#include "game/LoadManager.h"
#include "game/SoundManager.h"
#include "game/UIManager.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Settings.h"

namespace app {
namespace {

const bool kPanelsDeclared = engine::Settings::Declare(
    "game.panels", "true", "open the level-up, lose and settings panels (off: log lines, for replays)");

const bool kWired = [] {
  static AppAdsBridge ads;
  static AppAnalyticsBridge analytics;
  game::GameServices& services = game::GameServices::Current();
  services.ads = &ads;
  services.analytics = &analytics;
  engine::FrameHooks::AddStartup(
      [] {
        if (!engine::Settings::GetBool("game.screen", true)) return;
        game::GameServices& s = game::GameServices::Current();
        // The funnel event after every rewarded video and the configured tip count.
        ads::PuzzleADManager& wrapper = ads::PuzzleADManager::Instance();
        wrapper.SetRewardShownHook([] { game::GlobalSetting::trackMLP(game::MLPKEY::mlp_red_rv_show, false); });
        wrapper.SetTipsCountSource([] { return game::GameConfig::Live().rewardADTipsCount; });
        static game::SoundManager sounds(*s.store);
        s.sounds = &sounds;
        if (engine::Settings::GetBool("game.panels", true))
          if (game::UIManager* ui = game::UIManager::Instance()) s.panels = ui;
        // The overlay covers the game from the first frame.
        game::LoadManager::Instance();
      },
      engine::FrameHooks::kSceneLoadedOrder - 2);
  engine::FrameHooks::AddStartup(
      [] {
        if (!engine::Settings::GetBool("game.screen", true)) return;
        if (game::GameConfigManager* chain = game::GameConfigManager::Instance()) chain->Init();
      },
      engine::FrameHooks::kSceneLoadedOrder + 1);
  return true;
}();

}  // namespace
}  // namespace app

/*
 * Sends funnel events to analytics and starts ad preloading, both through the current
 * GameServices. An event has to pass the OpenMLP switch, then the once-only flag in the store,
 * before it goes out.
 */
#include "game/GlobalSetting.h"

#include <exception>

#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "platform/core/Log.h"

namespace game {

const char* GlobalSetting::Name(MLPKEY key) {
  // Indexed by the enumerator's value, so the order must follow MLPKEY.
  static constexpr const char* kNames[] = {
      "mlp_new_user_Reg", "mlp_new_user_home_show_first", "mlp_new_user_start_game_first",
      "mlp_new_user_red_cash_dialog_first_show", "mlp_new_user_red_cash_dialog_first_open",
      "mlp_new_user_red_cash_dialog_first_close", "mlp_red_cash_dialog_show", "mlp_red_cash_dialog_open",
      "mlp_red_rv_show", "mlp_red_cash_close", "mlp_game_over", "mlp_game_start", "mlp_home_sound",
      "mlp_home_nusic", "mlp_home_click"};
  const int i = int(key);
  return i >= 0 && i < int(std::size(kNames)) ? kNames[i] : "";
}

void GlobalSetting::trackMLP(MLPKEY key, bool isNew, std::string_view parametersJson) {
  try {
    const std::string name = Name(key);
    GameServices& s = GameServices::Current();
    const GameConfig& config = s.gameConfig ? s.gameConfig() : GameConfig::Live();
    if (!config.OpenMLP) return;
    if (isNew) {
      // The event name is also the store key, so a second isNew call for the same key reads 1 and
      // stops here.
      if (s.store->GetInt(name, 0) == 1) return;
      s.store->SetInt(name, 1);
    }
    s.analytics->trackEvent(name, parametersJson);
  } catch (const std::exception& e) {
    // Logged and dropped, so failed tracking does not interrupt the caller.
    engine::Debug::LogError(std::string("=========trackMLPError============ ") + e.what());
  } catch (...) {
    engine::Debug::LogError("=========trackMLPError============");
  }
}

void GlobalSetting::preloadAD() {
  try {
    GameServices::Current().ads->preloadAd();
  } catch (...) {
    engine::Debug::LogError("==preloadADIngoreReady===Error");
    throw;
  }
}

}  // namespace game

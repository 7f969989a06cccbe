#pragma once
#include <string>
#include <string_view>

namespace game {

// Funnel events; the event sent is the enumerator's name.
enum class MLPKEY {
  mlp_new_user_Reg,
  mlp_new_user_home_show_first,
  mlp_new_user_start_game_first,
  mlp_new_user_red_cash_dialog_first_show,
  mlp_new_user_red_cash_dialog_first_open,
  mlp_new_user_red_cash_dialog_first_close,
  mlp_red_cash_dialog_show,
  mlp_red_cash_dialog_open,
  mlp_red_rv_show,
  mlp_red_cash_close,
  mlp_game_over,
  mlp_game_start,
  mlp_home_sound,
  mlp_home_nusic,
  mlp_home_click,
};

// Funnel events and the ad preload of the red-packet listener.
class GlobalSetting {
 public:
  static const char* Name(MLPKEY key);
  // Sends the funnel event while the live configuration's OpenMLP is on; a once-only
  // event (`isNew`) is sent at most once per install, its flag stored before it goes.
  static void trackMLP(MLPKEY key, bool isNew, std::string_view parametersJson = {});
  // Asks the ad gateway to preload; a failure is logged and passed on.
  static void preloadAD();
};

}  // namespace game

#pragma once
#include "framework/singleton/SingletonComponent.h"

namespace game {

struct GameConfig;

// The start-up chain: creates the red-packet hub, shows the loading overlay and hands
// the localized configuration address to the loader; on the first configuration it
// starts the red-packet core when red packets are on, hides the overlay, starts the
// ads with the configured list and the banner, and sends the first funnel event; the
// remote copy starts the core when that has not happened yet.
class GameConfigManager : public framework::SingletonComponent<GameConfigManager> {
 public:
  void Init();
  void OnConfigLoaded(const GameConfig& config);
  void OnRemoteConfigLoad(const GameConfig& config);
  void OnConfigLoadedFaild();
  void InitRedPacket(const GameConfig& config);
  void LoadHandler(const GameConfig& config);

  bool gameConfigManagerLoadDone = false;
  bool successLoadRemoteConfig = false;
  bool isLoad = false;
  bool gameAddDataTracker = false;
};

}  // namespace game

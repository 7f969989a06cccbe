#pragma once
#include <functional>
#include <string>

#include "game/AdsBridge.h"
#include "game/AnalyticsBridge.h"
#include "game/GamePanels.h"
#include "game/GameSounds.h"
#include "game/ProgressStore.h"
#include "game/RandomSource.h"
#include "game/RedPacketBridge.h"

namespace game {

struct GameConfig;

// The outside services the game screen calls. Each starts with its default (red packets
// off, no ads, no analytics, log-only panels, engine audio, the engine's seeded random
// source and the preference store); later layers and tests install their own before the
// game screen is built. Not owned.
struct GameServices {
  RedPacketBridge* redPacket = nullptr;
  AdsBridge* ads = nullptr;
  AnalyticsBridge* analytics = nullptr;
  GamePanels* panels = nullptr;
  GameSounds* sounds = nullptr;
  RandomSource* random = nullptr;
  ProgressStore* store = nullptr;
  // The local date in the short form of the system's locale; tests fix it.
  std::function<std::string()> shortDate;
  std::string today() const;
  // The live game configuration (the loader's current one); tests fix it.
  std::function<const GameConfig&()> gameConfig;
  const GameConfig& liveConfig() const;

  // The services in force, with defaults filled in.
  static GameServices& Current();
};

}  // namespace game

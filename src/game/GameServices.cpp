#include "game/GameServices.h"

#include "game/EngineRandomSource.h"
#include "game/PrefsProgressStore.h"

namespace game {

GameServices& GameServices::Current() {
  static RedPacketBridge redPacket;
  static AdsBridge ads;
  static AnalyticsBridge analytics;
  static GamePanels panels;
  static GameSounds sounds;
  static EngineRandomSource random;
  static PrefsProgressStore store;
  static GameServices services;
  if (!services.redPacket) services.redPacket = &redPacket;
  if (!services.ads) services.ads = &ads;
  if (!services.analytics) services.analytics = &analytics;
  if (!services.panels) services.panels = &panels;
  if (!services.sounds) services.sounds = &sounds;
  if (!services.random) services.random = &random;
  if (!services.store) services.store = &store;
  return services;
}

}  // namespace game

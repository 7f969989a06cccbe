/*
 * Resolves the services in force: what was installed wins, and a default covers each gap. The
 * function hooks for the date and the configuration follow the same rule at each call.
 */
#include "game/GameServices.h"

#include <ctime>

#include "game/EngineRandomSource.h"
#include "game/GameConfig.h"
#include "game/PrefsProgressStore.h"

namespace game {
namespace {

std::string LocalShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const size_t n = std::strftime(text, sizeof text, "%x", &local);
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return std::string(text, n);
}

}  // namespace

const GameConfig& GameServices::liveConfig() const { return gameConfig ? gameConfig() : GameConfig::Live(); }

std::string GameServices::today() const { return shortDate ? shortDate() : LocalShortDate(); }

GameServices& GameServices::Current() {
  // Function statics live until the program exits, so the default pointers stay valid between
  // calls.
  static RedPacketBridge redPacket;
  static AdsBridge ads;
  static AnalyticsBridge analytics;
  static GamePanels panels;
  static GameSounds sounds;
  static EngineRandomSource random;
  static PrefsProgressStore store;
  static GameServices services;
  // Checked on every call, so setting a slot back to null restores its default at the next
  // Current().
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

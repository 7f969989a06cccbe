/*
 * Drives start-up from the configuration loader's callbacks. Init creates the hub and starts the
 * load; the first configuration then brings up red packets and ads, while the remote one only
 * retries red packets. The done flag is set on each of the three outcomes, failure included.
 */
#include "game/GameConfigManager.h"

#include "framework/config/AppConfig.h"
#include "framework/config/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "game/GlobalSetting.h"
#include "game/LoadManager.h"
#include "platform/core/Log.h"

namespace game {

void GameConfigManager::Init() {
  // Current() fills empty slots with defaults, so the service pointers are used without null
  // checks.
  GameServices& s = GameServices::Current();
  s.redPacket->CreateHub();
  LoadManager* overlay = LoadManager::Instance();
  // Shown before the loader starts, so that the overlay is already up whenever OnConfigLoaded
  // hides it.
  if (overlay) overlay->ShowLoadType(LoadingType::ConfigLoad);
  const framework::AppConfig& app = framework::AppConfig::Instance();
  const framework::LocalizedConfig* local = app.GetLocalizedConfig(framework::AppConfig::lang());
  const std::string url = local ? local->configURL : std::string();
  if (!local) engine::Debug::LogError("no localized configuration for " + framework::AppConfig::lang());
  // The callbacks may run after this component is destroyed, so each one tests the reference
  // before calling in.
  engine::Ref<GameConfigManager> self(this);
  framework::ConfigManager<GameConfig>::Instance().Init(
      this, url,
      [self](const GameConfig& c) {
        if (self) self->OnConfigLoaded(c);
      },
      [self] {
        if (self) self->OnConfigLoadedFaild();
      },
      nullptr,
      [self](const GameConfig& c) {
        if (self) self->OnRemoteConfigLoad(c);
      });
}

void GameConfigManager::OnConfigLoaded(const GameConfig& config) {
  InitRedPacket(config);
  gameConfigManagerLoadDone = true;
  if (LoadManager* overlay = LoadManager::Instance()) overlay->HideLoadType(LoadingType::ConfigLoad);
  LoadHandler(config);
  GlobalSetting::trackMLP(MLPKEY::mlp_new_user_Reg, true);
}

// LoadHandler is not called here, so the ads are not set up a second time by the remote copy.
void GameConfigManager::OnRemoteConfigLoad(const GameConfig& config) {
  successLoadRemoteConfig = true;
  gameConfigManagerLoadDone = true;
  if (LoadManager* overlay = LoadManager::Instance()) overlay->HideLoadType(LoadingType::ConfigLoad);
  InitRedPacket(config);
  const auto& rules = config.getTrackIoConfig();
  engine::Debug::Log("RV10Ecpm: " + (rules ? std::to_string(rules->RV10Ecpm) : std::string("none")));
}

void GameConfigManager::OnConfigLoadedFaild() { gameConfigManagerLoadDone = true; }

void GameConfigManager::InitRedPacket(const GameConfig& config) {
  // A configuration without its red-packet object has red packets off.
  if (!config.isOpenRedEnvelope() || isLoad) return;
  // Keeps the result of the start: after a false, the next configuration tries again; after a
  // true, later calls return early.
  isLoad = GameServices::Current().redPacket->StartCore(config);
}

void GameConfigManager::LoadHandler(const GameConfig& config) {
  AdsBridge& ads = *GameServices::Current().ads;
  ads.InitAd(config);
  ads.showBannerAd();
}

}  // namespace game

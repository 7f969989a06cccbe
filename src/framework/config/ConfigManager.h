#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/ConfigLoader.h"
#include "framework/config/GameConfigGroup.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/utils/GameUtils.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"

namespace framework {

// The loader of configuration class T (derived from DefaultGameConfig). One per
// T. Every configuration it picks is kept for the whole run, so references
// handed to listeners stay valid after a later copy replaces it.
template <class T>
class ConfigManager : public ConfigLoader {
 public:
  static ConfigManager& Instance() {
    static ConfigManager instance;
    return instance;
  }
  // Tests make loaders of their own; the app uses Instance().
  ConfigManager() = default;

  // Runs the load on host: onConfigLoaded with the first copy (remote or
  // built-in), onRemoteConfigLoaded once the remote copy is in.
  void Init(engine::Component* host, std::string remoteURL, FEventHandler<T> onConfigLoaded,
            FEventHandler<> onConfigFailed = {}, ThirdPartyConfigLoader* thirdPartyConfigLoader = nullptr,
            FEventHandler<T> onRemoteConfigLoaded = {}) {
    OnConfigLoadedEvent.AddEventHandler(std::move(onConfigLoaded));
    if (onConfigFailed) onConfigFailedEvent.AddEventHandler(std::move(onConfigFailed));
    if (onRemoteConfigLoaded) onRemoteConfigLoadedEvent.AddEventHandler(std::move(onRemoteConfigLoaded));
    StartLoading(host, std::move(remoteURL), thirdPartyConfigLoader);
  }

  // The chosen configuration, or a default record while none is loaded.
  const T& GetConfig() const {
    if (config) return *config;
    static const T defaults{};
    return defaults;
  }
  const GameConfigGroup<T>& configGroup() const { return _configGroup; }

  FEvent<T> OnConfigLoadedEvent;
  FEvent<T> onRemoteConfigLoadedEvent;
  void AddConfigLoadedHandler(FEventHandler<T> handler) { OnConfigLoadedEvent.AddEventHandler(std::move(handler)); }
  void RemoveConfigLoadedHandler(const FEventHandler<T>& handler) { OnConfigLoadedEvent.RemoveEventHandler(handler); }

 protected:
  bool ParseConfig(const std::string& text, std::string* error) override {
    if (text.empty()) return false;
    GameConfigGroup<T> group;
    if (!ReadGroup(text, group, error)) return false;
    if (_configLoader && group.enableConfigLoader) {
      engine::Debug::Log("Start load config from thirdparty config loader!");
      _configLoader->loadConfig(text, group.configLoaderTimeout);
      std::string refined = _configLoader->getConfig();
      engine::Debug::Log("Config load from thirdparty config loader:" + refined);
      GameConfigGroup<T> other;
      std::string otherError;
      if (ReadGroup(refined, other, &otherError))
        group = std::move(other);
      else
        engine::Debug::LogError("ConfigManager: third-party configuration ignored: " + otherError);
    }
    std::string label = GameUtils::GetUserLabel();
    engine::Debug::Log("UserLabel:" + label);
    const T* chosen = group.GetConfigByLabel(label, random());
    kept_.push_back(std::make_unique<T>(*chosen));
    config = kept_.back().get();
    _configGroup = std::move(group);
    engine::PlayerPrefs::SetString(GameUtils::UserLabelKey, config->getUserLabel());
    engine::Debug::Log("UserLabel:" + config->getUserLabel());
    return true;
  }

  bool HasConfig() const override { return config != nullptr; }

  void DeliverLoaded() override {
    if (OnConfigLoadedEvent.HandlerCount() == 0 || !config) return;
    const T& delivered = *config;
    Guard("config-loaded", [&] { OnConfigLoadedEvent.BroadCastEvent(delivered); });
    Guard("config-loaded", [&] { GameConfigHelper::onConfigLoadedEvent.BroadCastEvent(delivered); });
  }

  void DeliverRemoteLoaded() override {
    if (!config) return;
    const T& delivered = *config;
    GameConfigHelper::SetGameConfig(&delivered);
    Guard("remote-config-loaded", [&] { onRemoteConfigLoadedEvent.BroadCastEvent(delivered); });
    Guard("remote-config-loaded", [&] { GameConfigHelper::onRemoteConfigLoadedEvent.BroadCastEvent(delivered); });
  }

 private:
  // A document is usable when it parses and holds at least one configuration.
  static bool ReadGroup(const std::string& text, GameConfigGroup<T>& group, std::string* error) {
    engine::JsonResult result = engine::FromJsonText(text, group);
    if (!result) {
      if (error) *error = result.error;
      return false;
    }
    if (group.configs.empty()) {
      if (error) *error = "the document has no configurations";
      return false;
    }
    return true;
  }

  template <class F>
  static void Guard(const char* what, F&& run) {
    try {
      run();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("ConfigManager: a ") + what + " handler threw: " + e.what());
    } catch (...) {
      engine::Debug::LogError(std::string("ConfigManager: a ") + what + " handler threw");
    }
  }

  const T* config = nullptr;
  GameConfigGroup<T> _configGroup;
  std::vector<std::unique_ptr<T>> kept_;
};

}  // namespace framework

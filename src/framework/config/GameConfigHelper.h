#pragma once
#include <optional>
#include <string>

#include "framework/config/AdConfig.h"
#include "framework/config/IGameConfig.h"
#include "framework/events/FEvent.h"

namespace framework {

template <class T>
class ConfigManager;

// The published game configuration: set once the remote copy is in, so
// analytics, the native toasts and the error reporter stay off until then.
class GameConfigHelper {
 public:
  // The remote configuration, or null while only defaults or the built-in copy are in.
  static const IGameConfig* Instance() { return _Instance; }
  static bool IsRemoteConfigLoaded() { return _Instance != nullptr; }
  template <class T>
  static const T* GetRemoteConfig() {
    return dynamic_cast<const T*>(_Instance);
  }
  template <class T>
  static const T& GetConfig() {
    return ConfigManager<T>::Instance().GetConfig();
  }
  // The configuration must outlive its publication (the loader keeps every copy it made).
  static void SetGameConfig(const IGameConfig* config) { _Instance = config; }

  static FEvent<const IGameConfig&> onConfigLoadedEvent;
  static FEvent<const IGameConfig&> onRemoteConfigLoadedEvent;
  static void SetonConfigLoadedEvent(FEventHandler<const IGameConfig&> handler) {
    onConfigLoadedEvent.AddEventHandler(std::move(handler));
  }
  static void SetonRemoteConfigLoadedEvent(FEventHandler<const IGameConfig&> handler) {
    onRemoteConfigLoadedEvent.AddEventHandler(std::move(handler));
  }

  // The built-in document text, read once; "" when it cannot be read.
  static const std::string& GetLocalAdConfigJson();
  // The first ad source of the first built-in configuration; nothing on any failure.
  static std::optional<AdConfig> GetLocalAdConfig();
  // JSON text of the first built-in configuration; "" on failure.
  static std::string GetLocalConfig();

  // Tests: forget the published configuration and the cached built-in text.
  static void ResetForTests();

 private:
  static const IGameConfig* _Instance;
};

}  // namespace framework

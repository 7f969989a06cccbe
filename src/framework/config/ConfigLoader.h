#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/config/ConfigFetcher.h"
#include "framework/config/ThirdPartyConfigLoader.h"
#include "framework/events/FEvent.h"
#include "platform/routine/Routine.h"

namespace engine {
class Component;
class Random;
}  // namespace engine

namespace framework {

// The loading routine shared by every configuration class: fetch the remote
// document, fall back to the built-in copy while the remote one fails (tries
// 5 s apart), then keep fetching (1 s apart) until the remote copy is in.
// A fetch that errs, times out (10 s), answers an empty body, a text that does
// not parse or a document without configurations counts as failed. Only a
// broken built-in copy stops loading.
class ConfigLoader {
 public:
  static constexpr int kFetchTimeoutSeconds = 10;
  static constexpr double kFallbackRetrySeconds = 5;
  static constexpr double kRemoteRetrySeconds = 1;
  static constexpr const char* BuiltInAsset = "Configs/GameConfig/GameConfig";
  // Setting (--config) that replaces the URL template given to Init.
  static constexpr const char* UrlSetting = "remoteConfigUrl";

  virtual ~ConfigLoader() = default;

  bool configLoaded() const { return configLoaded_; }
  bool remoteLoaded() const { return remoteLoaded_; }
  // False once loading has finished or stopped.
  bool loading() const { return loading_; }
  const std::string& remoteURL() const { return remoteURL_; }
  // The URL of the next fetch: {0} the app version, {1} the time in milliseconds.
  std::string FormatUrl() const;

  // Runs on every failure: a failed fallback read, a broken built-in copy.
  FEvent<> onConfigFailedEvent;
  void AddConfigFailedHandler(FEventHandler<> handler) { onConfigFailedEvent.AddEventHandler(std::move(handler)); }
  void RemoveConfigFailedHandler(const FEventHandler<>& handler) { onConfigFailedEvent.RemoveEventHandler(handler); }

  void EnableRemoteRetryInEditorMode() { _enableRemoteRetryInEditor = true; }

  // Tests: the fetcher, the random source of the label pick and the built-in text.
  void SetFetcher(std::shared_ptr<ConfigFetcher> fetcher) { fetcher_ = std::move(fetcher); }
  void SetRandom(engine::Random* random) { random_ = random; }
  void SetBuiltInTextForTests(std::optional<std::string> text) {
    builtInOverride_ = std::move(text);
    hasBuiltInOverride_ = true;
  }

 protected:
  // Stores the inputs and starts the routine on host.
  void StartLoading(engine::Component* host, std::string remoteURL, ThirdPartyConfigLoader* loader);
  engine::Random& random() const;

  // Reads the document text and, when it holds configurations, picks one.
  // Returns false (nothing changed) when the text is not a usable document.
  virtual bool ParseConfig(const std::string& text, std::string* error) = 0;
  virtual bool HasConfig() const = 0;
  virtual void DeliverLoaded() = 0;
  virtual void DeliverRemoteLoaded() = 0;

  ThirdPartyConfigLoader* _configLoader = nullptr;

 private:
  engine::Routine StartLoad();
  // One attempt; with readLocal the built-in copy stands in for a failed fetch.
  engine::Routine loadConfig(bool readLocal);
  std::optional<std::string> ReadBuiltIn() const;

  std::string remoteURL_;
  bool configLoaded_ = false;
  bool remoteLoaded_ = false;
  bool stopped_ = false;
  bool loading_ = false;
  bool _enableRemoteRetryInEditor = false;
  std::shared_ptr<ConfigFetcher> fetcher_;
  engine::Random* random_ = nullptr;
  std::optional<std::string> builtInOverride_;
  bool hasBuiltInOverride_ = false;
};

}  // namespace framework

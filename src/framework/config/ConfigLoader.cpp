#include "framework/config/ConfigLoader.h"

#include <exception>

#include "framework/config/AppConfig.h"
#include "framework/config/BuiltInText.h"
#include "framework/thread/MainThreadDispatcher.h"
#include "framework/utils/GameUtils.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/Time.h"
#include "platform/crypto/Random.h"

namespace framework {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void RunFailed(FEvent<>& failed) {
  try {
    failed.BroadCastEvent();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ConfigManager: a config-failed handler threw: ") + e.what());
  }
}

struct PendingFetch {
  bool done = false;
  FetchResult result;
};

const bool kUrlDeclared = engine::Settings::Declare(
    ConfigLoader::UrlSetting, "",
    "address template of the remote game configuration ({0} app version, {1} time in ms); "
    "empty: the one of the built-in application configuration");

}  // namespace

std::string ConfigLoader::FormatUrl() const {
  std::string url = ReplaceAll(remoteURL_, "{0}", engine::SystemInfo::version());
  return ReplaceAll(url, "{1}", std::to_string(GameUtils::CurrentTimeMillis()));
}

engine::Random& ConfigLoader::random() const { return random_ ? *random_ : engine::Random::Default(); }

std::optional<std::string> ConfigLoader::ReadBuiltIn() const {
  if (hasBuiltInOverride_) return builtInOverride_;
  return ReadBuiltInText(BuiltInAsset);
}

void ConfigLoader::StartLoading(engine::Component* host, std::string remoteURL, ThirdPartyConfigLoader* loader) {
  // The dispatcher's object must exist before another thread needs it.
  MainThreadDispatcher::Instance()->Enqueue([] {});
  _configLoader = loader;
  std::string override = engine::Settings::Get(UrlSetting);
  remoteURL_ = override.empty() ? std::move(remoteURL) : override;
  if (!fetcher_) fetcher_ = ConfigFetcher::Http();
  if (!host) {
    engine::Debug::LogError("ConfigManager: no host component to run the loading on");
    return;
  }
  loading_ = true;
  host->StartCoroutine(StartLoad());
}

engine::Routine ConfigLoader::StartLoad() {
  engine::Debug::Log("Start Load Config!");
  co_await loadConfig(true);
  while (!configLoaded_ && !stopped_) {
    co_await engine::WaitForSeconds(kFallbackRetrySeconds);
    co_await loadConfig(true);
  }
  if (stopped_) {
    loading_ = false;
    co_return;
  }
  engine::Debug::Log("Config Loaded!");
  DeliverLoaded();
  if (!remoteLoaded_) {
    engine::Debug::Log("Start Load Remote Config!");
    co_await loadConfig(false);
    while (!remoteLoaded_) {
      co_await engine::WaitForSeconds(kRemoteRetrySeconds);
      co_await loadConfig(false);
    }
    engine::Debug::Log("Remote Config Loaded!");
  }
  DeliverRemoteLoaded();
  loading_ = false;
}

engine::Routine ConfigLoader::loadConfig(bool readLocal) {
  engine::Debug::Log(std::string("Load Config. ReadLocal=") + TrueFalse(readLocal));
  std::string url = FormatUrl();
  engine::Debug::Log("config url:" + url);

  auto pending = std::make_shared<PendingFetch>();
  fetcher_->Get(url, kFetchTimeoutSeconds, [pending](FetchResult result) {
    if (pending->done) return;  // answered after the time-out: ignored
    pending->result = std::move(result);
    pending->done = true;
  });
  double deadline = engine::Time::realtimeSinceStartup() + kFetchTimeoutSeconds;
  if (!pending->done) {
    engine::WaitUntil answered([pending, deadline] {
      return pending->done || engine::Time::realtimeSinceStartup() >= deadline;
    });
    co_await answered;
  }
  if (!pending->done) {
    pending->done = true;
    pending->result = {false, "request timed out after " + std::to_string(kFetchTimeoutSeconds) + " s", ""};
  }
  FetchResult result = pending->result;

  std::string error = result.error;
  bool fetched = result.ok && !result.body.empty();
  if (result.ok && result.body.empty()) error = "empty reply";
  if (fetched) {
    engine::Debug::Log(result.body);
    std::string parseError;
    if (ParseConfig(result.body, &parseError)) {
      configLoaded_ = true;
      remoteLoaded_ = true;
      co_return;
    }
    fetched = false;
    error = "remote configuration is not usable: " + parseError;
  }

  engine::Debug::Log("error:" + error);
  engine::Debug::Log("text:" + result.body);
  engine::Debug::LogError(error + ", readLocal:" + TrueFalse(readLocal));
  if (!readLocal) {
    co_await engine::NextFrame();
    co_return;
  }
  std::optional<std::string> builtIn = ReadBuiltIn();
  if (!builtIn || builtIn->empty()) {
    engine::Debug::LogError("load config fail!" + error);
    configLoaded_ = false;
    RunFailed(onConfigFailedEvent);
    co_return;
  }
  engine::Debug::Log("use local gameconfig!");
  engine::Debug::Log(*builtIn);
  std::string parseError;
  if (!ParseConfig(*builtIn, &parseError)) {
    engine::Debug::LogError("load config fail! the built-in configuration \"" + std::string(BuiltInAsset) +
                            "\" is broken: " + parseError);
    configLoaded_ = false;
    stopped_ = true;
    RunFailed(onConfigFailedEvent);
    co_return;
  }
  configLoaded_ = true;
}

}  // namespace framework

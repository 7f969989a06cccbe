#include "framework/config/GameConfigHelper.h"

#include "framework/config/BuiltInText.h"
#include "framework/config/ConfigLoader.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace framework {

const IGameConfig* GameConfigHelper::_Instance = nullptr;
FEvent<const IGameConfig&> GameConfigHelper::onConfigLoadedEvent;
FEvent<const IGameConfig&> GameConfigHelper::onRemoteConfigLoadedEvent;

namespace {
std::optional<std::string>& CachedText() {
  static std::optional<std::string> text;
  return text;
}

const engine::json* FirstConfig(const std::optional<engine::json>& doc) {
  if (!doc || !doc->is_object()) return nullptr;
  auto configs = doc->find("configs");
  if (configs == doc->end() || !configs->is_array() || configs->empty()) return nullptr;
  return &(*configs)[0];
}
}  // namespace

const std::string& GameConfigHelper::GetLocalAdConfigJson() {
  std::optional<std::string>& text = CachedText();
  if (!text) {
    std::optional<std::string> read = ReadBuiltInText(ConfigLoader::BuiltInAsset);
    if (!read) engine::Debug::LogError(std::string("GameConfigHelper: cannot read ") + ConfigLoader::BuiltInAsset);
    text = read.value_or("");
  }
  return *text;
}

std::optional<AdConfig> GameConfigHelper::GetLocalAdConfig() {
  std::optional<engine::json> doc = engine::ParseJson(GetLocalAdConfigJson());
  const engine::json* first = FirstConfig(doc);
  if (!first || !first->is_object()) return std::nullopt;
  auto ads = first->find("adConfigs");
  if (ads == first->end() || !ads->is_array() || ads->empty()) return std::nullopt;
  AdConfig config;
  try {
    engine::FromJson((*ads)[0], config);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("GameConfigHelper: the built-in ad configuration is broken: ") + e.what());
    return std::nullopt;
  }
  return config;
}

std::string GameConfigHelper::GetLocalConfig() {
  std::optional<engine::json> doc = engine::ParseJson(GetLocalAdConfigJson());
  const engine::json* first = FirstConfig(doc);
  return first ? engine::JsonText(*first) : std::string();
}

void GameConfigHelper::ResetForTests() {
  _Instance = nullptr;
  CachedText().reset();
}

}  // namespace framework

/*
 * Turns an event's JSON parameters into flat text pairs for DataTrackingManager; unusable
 * parameters are logged and the event still goes out, without any.
 */
#include "app/AppAnalyticsBridge.h"

#include <nlohmann/json.hpp>

#include "analytics/DataTrackingManager.h"
#include "platform/core/Log.h"

namespace app {

void AppAnalyticsBridge::trackEvent(std::string_view name, std::string_view parametersJson) {
  analytics::EventParams params;
  if (!parametersJson.empty()) {
    // With exceptions off, malformed text yields a discarded value, which the object check below
    // also catches.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(parametersJson, nullptr, false);
    if (!j.is_object()) {
      engine::Debug::LogError("event " + std::string(name) + ": parameters are not a JSON object");
    } else {
      // {"level":3,"mode":"easy"} gives 3 and easy; dump() alone would keep the quotes around
      // easy.
      for (auto& [k, v] : j.items()) params[k] = v.is_string() ? v.get<std::string>() : v.dump();
    }
  }
  analytics::DataTrackingManager::Instance().trackEvent(std::string(name), params);
}

}  // namespace app

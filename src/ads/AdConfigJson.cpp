/*
 * Turns one ad network's record into JSON text and back through the engine's generic JSON
 * functions.
 */
#include "ads/AdConfigJson.h"

#include "platform/json/Json.h"

namespace ads {

std::string AdConfigToJson(const AdConfig& config) { return engine::ToJsonText(config); }

std::optional<AdConfig> AdConfigFromJson(const std::string& text, std::string* error) {
  AdConfig config;
  engine::JsonResult result = engine::FromJsonText(text, config);
  if (!result) {
    // A caller that does not need the reason may pass null.
    if (error) *error = result.error;
    return std::nullopt;
  }
  return config;
}

}  // namespace ads

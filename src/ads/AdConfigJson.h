#pragma once
#include <optional>
#include <string>

#include "ads/AdConfig.h"

namespace ads {

// JSON text of an ad configuration, public fields by name in declaration order.
std::string AdConfigToJson(const AdConfig& config);
// Reads a configuration; keys it lacks keep their defaults, unknown keys are
// ignored. On a malformed text or a key of the wrong type returns none and puts
// the reason in `error`.
std::optional<AdConfig> AdConfigFromJson(const std::string& text, std::string* error);

}  // namespace ads

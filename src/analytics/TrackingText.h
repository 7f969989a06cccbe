#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/TrackingTypes.h"

namespace analytics {

// JSON text of a parameter map: {"k": "v","k2": "v2"} (one blank after each
// colon, none after the commas), keys and values escaped as JSON.
std::string DictionaryToJson(const EventParams& parameters);

// A copy of a JSON object with the values of identifier keys (device ids,
// player id) replaced, for log lines written while debug logging is off.
nlohmann::ordered_json HideIdentifiers(const nlohmann::ordered_json& record);

// A secret for a log line: its first four characters and a marker.
std::string MaskSecret(const std::string& secret);

}  // namespace analytics

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/TrackingTypes.h"

namespace analytics {

// Records of the collector protocol. Keys are written in the order below;
// the collector and the cached files rely on it.

// One entry of the collector's event table: rename (id) or switch off (off).
struct EventKey {
  int id = 0;
  std::string name;
  int off = 0;
};

// Login reply, also the one line of the settings file.
struct ConfigAuthData {
  std::optional<int> intervalTime;
  std::optional<int> poolSize;
  std::optional<int> loginRetryCount;
  std::optional<std::vector<EventKey>> data;
};

// One queued event, one line of the queue file.
struct BatchTrackData {
  std::string eventName;
  int64_t clientTime = 0;
  EventParams extendParams;
};

using ordered_json = nlohmann::ordered_json;

ordered_json ToJson(const EventKey& key);
ordered_json ToJson(const ConfigAuthData& config);
ordered_json ToJson(const BatchTrackData& event);
// The same texts as the JSON writer gives, built directly (the queue's hot path).
std::string ExtendParamsText(const EventParams& params);
std::string BatchTrackDataText(const BatchTrackData& event, const std::string& extendParamsText);

// Readers: missing or null keys stay absent; a key of the wrong type throws
// std::runtime_error naming the key.
ConfigAuthData ParseConfigAuthData(const std::string& text);
// Reply of a batch upload: only its event list.
std::optional<std::vector<EventKey>> ParseEventHandlerData(const std::string& text);
BatchTrackData ParseBatchTrackData(const std::string& text);

// A JSON value as the text the collector expects: strings as they are,
// anything else in its JSON form.
std::string JsonValueText(const ordered_json& value);

}  // namespace analytics

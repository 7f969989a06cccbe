/*
 * Converts the collector's records to and from JSON text. The readers first require a JSON object,
 * then pick out known keys and ignore the others, checking types through a few shared helpers. The
 * writers add keys in a fixed order, which ordered_json preserves. Events can also be written by
 * direct string building, and that path has to give the same text as the JSON one.
 */
#include "analytics/CollectorRecords.h"

#include <stdexcept>

#include "platform/json/Json.h"

namespace analytics {
namespace {

[[noreturn]] void WrongType(const char* key) {
  throw std::runtime_error(std::string("key \"") + key + "\" has the wrong type");
}

// Missing and null both give no value, 12 gives 12, while "12" in quotes or 1.5 throws.
std::optional<int> OptionalInt(const ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer()) WrongType(key);
  return it->get<int>();
}

std::string TextOrEmpty(const ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return "";
  if (!it->is_string()) WrongType(key);
  return it->get<std::string>();
}

ordered_json ParseObject(const std::string& text) {
  // The parser's exception is nlohmann's own type, not a std::runtime_error, so a caller that
  // wants to catch both kinds needs std::exception.
  ordered_json j = ordered_json::parse(text);  // throws on malformed text
  if (!j.is_object()) throw std::runtime_error("reply is not a JSON object");
  return j;
}

// No list and an empty list stay distinct: a missing or null "data" gives nullopt, while [] gives
// an empty vector.
std::optional<std::vector<EventKey>> ParseKeys(const ordered_json& j) {
  auto it = j.find("data");
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) WrongType("data");
  std::vector<EventKey> keys;
  for (const auto& entry : *it) {
    // One entry that is not an object rejects the whole list; an entry that merely lacks keys gets
    // 0 or an empty name.
    if (!entry.is_object()) WrongType("data");
    EventKey key;
    key.id = OptionalInt(entry, "id").value_or(0);
    key.name = TextOrEmpty(entry, "name");
    key.off = OptionalInt(entry, "off").value_or(0);
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace

ordered_json ToJson(const EventKey& key) {
  ordered_json j = ordered_json::object();
  j["id"] = key.id;
  j["name"] = key.name;
  j["off"] = key.off;
  return j;
}

ordered_json ToJson(const ConfigAuthData& config) {
  ordered_json j = ordered_json::object();
  // Absent numbers are written as 0, so they read back as 0 and no longer as absent. An absent
  // list is written as null and does read back as absent.
  j["intervalTime"] = config.intervalTime.value_or(0);
  j["poolSize"] = config.poolSize.value_or(0);
  j["loginRetryCount"] = config.loginRetryCount.value_or(0);
  if (config.data) {
    ordered_json list = ordered_json::array();
    for (const auto& key : *config.data) list.push_back(ToJson(key));
    j["data"] = std::move(list);
  } else {
    j["data"] = nullptr;
  }
  return j;
}

ordered_json ToJson(const BatchTrackData& event) {
  ordered_json j = ordered_json::object();
  j["eventName"] = event.eventName;
  j["clientTime"] = event.clientTime;
  ordered_json params = ordered_json::object();
  for (const auto& [k, v] : event.extendParams) params[k] = v;
  j["extendParams"] = std::move(params);
  return j;
}

// Parameters a = "1" and b = "x" give {"a":"1","b":"x"}, and no parameters give {}. JsonText does
// the quoting and escaping.
std::string ExtendParamsText(const EventParams& params) {
  std::string out = "{";
  for (const auto& [k, v] : params) {
    // More than the opening brace in the output means an entry came before, so a comma is due.
    if (out.size() > 1) out += ',';
    out += engine::JsonText(k);
    out += ':';
    out += engine::JsonText(v);
  }
  out += '}';
  return out;
}

// The parameters text goes in unescaped, so it must already be a JSON object such as
// ExtendParamsText returns. Name open, time 5 and {} give
// {"eventName":"open","clientTime":5,"extendParams":{}}. Key order and spacing must stay in step
// with ToJson.
std::string BatchTrackDataText(const BatchTrackData& event, const std::string& extendParamsText) {
  std::string out = "{\"eventName\":";
  out += engine::JsonText(event.eventName);
  out += ",\"clientTime\":";
  out += std::to_string(event.clientTime);
  out += ",\"extendParams\":";
  out += extendParamsText;
  out += '}';
  return out;
}

ConfigAuthData ParseConfigAuthData(const std::string& text) {
  ordered_json j = ParseObject(text);
  ConfigAuthData config;
  config.intervalTime = OptionalInt(j, "intervalTime");
  config.poolSize = OptionalInt(j, "poolSize");
  config.loginRetryCount = OptionalInt(j, "loginRetryCount");
  config.data = ParseKeys(j);
  return config;
}

std::optional<std::vector<EventKey>> ParseEventHandlerData(const std::string& text) {
  return ParseKeys(ParseObject(text));
}

BatchTrackData ParseBatchTrackData(const std::string& text) {
  ordered_json j = ParseObject(text);
  BatchTrackData event;
  event.eventName = TextOrEmpty(j, "eventName");
  auto time = j.find("clientTime");
  if (time != j.end() && !time->is_null()) {
    if (!time->is_number_integer()) WrongType("clientTime");
    // Read as 64 bits here because OptionalInt would narrow the time to int.
    event.clientTime = time->get<int64_t>();
  }
  auto params = j.find("extendParams");
  if (params != j.end() && !params->is_null()) {
    if (!params->is_object()) WrongType("extendParams");
    // Values become text: 3 turns into "3", null into an empty string and a nested object into its
    // JSON form. The original type is not kept, so writing the event again gives strings.
    for (const auto& [k, v] : params->items()) event.extendParams[k] = JsonValueText(v);
  }
  return event;
}

std::string JsonValueText(const ordered_json& value) {
  // Strings must be taken out before the general case, since JsonText would put quotes around
  // them.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return engine::JsonText(value);
}

}  // namespace analytics

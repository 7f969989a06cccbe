/*
 * Prepares JSON and log texts for tracking: parameter maps in a fixed layout, and copies of
 * records or keys with the sensitive part covered.
 */
#include "analytics/TrackingText.h"

#include <array>
#include <string_view>

namespace analytics {
namespace {

constexpr std::array<std::string_view, 7> kIdentifierKeys = {
    "deviceIdfa", "deviceUDID", "AndroidID", "IMEI", "OAID", "playerId", "distinctId"};

std::string Quoted(const std::string& text) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string DictionaryToJson(const EventParams& parameters) {
  // Built by hand because dump does not give this spacing. An empty map gives "{}".
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) out += ",";
    first = false;
    out += Quoted(key);
    out += ": ";
    out += Quoted(value);
  }
  out += "}";
  return out;
}

nlohmann::ordered_json HideIdentifiers(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json copy = record;
  if (!copy.is_object()) return copy;
  for (auto key : kIdentifierKeys) {
    auto it = copy.find(std::string(key));
    // Only top-level texts are replaced. Empty ones stay, so the log shows that an identifier was
    // missing.
    if (it != copy.end() && it->is_string() && !it->get<std::string>().empty()) *it = "<hidden>";
  }
  return copy;
}

std::string MaskSecret(const std::string& secret) {
  if (secret.empty()) return "";
  return secret.substr(0, 4) + "***";
}

}  // namespace analytics

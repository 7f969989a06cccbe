#include "platform/json/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine {

std::optional<json> ParseJson(std::string_view text, std::string* error) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    if (error) *error = std::string("malformed JSON: ") + e.what();
    return std::nullopt;
  }
}

std::string JsonText(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

namespace json_detail {

std::string Path::ToString() const {
  if (!parent) return "";
  std::string head = parent->ToString();
  if (indexed) return head + "[" + std::to_string(index) + "]";
  return head.empty() ? std::string(key) : head + "." + std::string(key);
}

void FailText(const Path& path, const char* expected, std::string_view found) {
  std::string key = path.ToString();
  std::string where = key.empty() ? "JSON document" : "JSON key \"" + key + "\"";
  throw JsonError(key, where + ": expected " + expected + ", found " + std::string(found));
}

void Fail(const Path& path, const char* expected, const json& found) {
  FailText(path, expected, found.is_number() ? JsonText(found) : std::string(found.type_name()));
}

const char* KindName(JsonTextReader::Kind kind) {
  switch (kind) {
    case JsonTextReader::Kind::Null: return "null";
    case JsonTextReader::Kind::Boolean: return "boolean";
    case JsonTextReader::Kind::Number: return "number";
    case JsonTextReader::Kind::String: return "string";
    case JsonTextReader::Kind::Array: return "array";
    case JsonTextReader::Kind::Object: return "object";
  }
  return "value";
}

double FloatToDouble(float value) {
  // The shortest decimal that reads back as this float, so 0.1f is written as 0.1.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace json_detail
}  // namespace engine

/*
 * Resolves named settings in layers: an override made by Set wins over the default given to
 * Declare, and the getter's fallback covers the rest. Lookup does this under the mutex and returns
 * a copy, which the typed getters parse after the lock is released. For those getters a missing or
 * empty value yields the fallback silently, and one that does not parse yields it with a warning.
 */
#include "platform/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Declared {
  std::string defaultValue;
  std::string help;
};

struct SettingsState {
  std::mutex mutex;  // HTTP and reporter threads read addresses too
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> overrides;
  std::map<std::string, Declared, std::less<>> declared;
};

SettingsState& S() {
  static SettingsState* s = new SettingsState();
  return *s;
}

std::optional<std::string> Lookup(std::string_view key) {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
  if (auto it = s.declared.find(key); it != s.declared.end()) return it->second.defaultValue;
  return std::nullopt;
}

}  // namespace

bool Settings::Declare(std::string key, std::string defaultValue, std::string help) {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Declaring a key again replaces its default and help text; an override stays in force.
  s.declared[std::move(key)] = {std::move(defaultValue), std::move(help)};
  return true;
}

void Settings::Set(const std::string& key, std::string value) {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.overrides[key] = std::move(value);
}

void Settings::Remove(const std::string& key) {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The key then reads as its declared default again, if it has one.
  s.overrides.erase(key);
}

void Settings::ClearOverrides() {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.overrides.clear();
}

// True for a key that is merely declared, even with an empty default.
bool Settings::Has(std::string_view key) { return Lookup(key).has_value(); }

std::string Settings::Get(std::string_view key, std::string_view fallback) {
  auto v = Lookup(key);
  return v ? *v : std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback) {
  auto v = Lookup(key);
  if (!v || v->empty()) return fallback;
  long long out = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // "12abc" stops at the a, so end falls short of the text's end; a value too large for long long
  // sets ec. Both give the fallback, not a partial number.
  if (ec != std::errc() || end != v->data() + v->size()) {
    Debug::LogWarning("setting " + std::string(key) + "=" + *v + " is not a whole number");
    return fallback;
  }
  return out;
}

double Settings::GetFloat(std::string_view key, double fallback) {
  auto v = Lookup(key);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  double out = std::strtod(v->c_str(), &end);
  // strtod reads as far as it can: "1.5x" stops at the x and is refused.
  if (end != v->c_str() + v->size()) {
    Debug::LogWarning("setting " + std::string(key) + "=" + *v + " is not a number");
    return fallback;
  }
  return out;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  auto v = Lookup(key);
  if (!v || v->empty()) return fallback;
  std::string t = *v;
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (t == "1" || t == "true" || t == "yes" || t == "on") return true;
  if (t == "0" || t == "false" || t == "no" || t == "off") return false;
  Debug::LogWarning("setting " + std::string(key) + "=" + *v + " is not a yes/no value");
  return fallback;
}

std::string Settings::Usage() {
  SettingsState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::string out;
  // std::map iterates in key order, so the listing comes out sorted.
  for (const auto& [key, d] : s.declared) {
    out += "  " + key + " (default \"" + d.defaultValue + "\")";
    if (!d.help.empty()) out += ": " + d.help;
    out += "\n";
  }
  return out;
}

}  // namespace engine

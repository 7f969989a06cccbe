#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named settings: server addresses, stand-in behaviour, game configuration
// overrides. A service declares each key it reads with its default and a
// line of help (listed by --help); --config KEY=VALUE overrides any key.
// Reads fall back to the declared default, then to the caller's fallback.
class Settings {
 public:
  // Declares a key (usually from a static initialiser). Returns true so it
  // can initialise a static.
  static bool Declare(std::string key, std::string defaultValue, std::string help);

  static void Set(const std::string& key, std::string value);
  static void Remove(const std::string& key);
  // Drops every override (tests); declarations stay.
  static void ClearOverrides();
  static bool Has(std::string_view key);  // overridden or declared

  static std::string Get(std::string_view key, std::string_view fallback = {});
  // A value that does not parse gives the fallback, with a log line.
  static long long GetInt(std::string_view key, long long fallback);
  static double GetFloat(std::string_view key, double fallback);
  // "1", "true", "yes", "on" and "0", "false", "no", "off" (any case).
  static bool GetBool(std::string_view key, bool fallback);

  // The declared keys with defaults and help, one a line, for --help.
  static std::string Usage();
};

}  // namespace engine

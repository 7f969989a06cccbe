#pragma once
#include <cstdint>
#include <string>

namespace quvi::cashRedPacket {

// The engine's preference store as the red-packet core uses it. Values are
// read at every use; nothing here caches.
class RedPacketPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace quvi::cashRedPacket

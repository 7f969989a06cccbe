#include "redpacket/core/RedPacketPrefs.h"

#include <map>
#include <variant>

namespace quvi::cashRedPacket {
namespace {

using Value = std::variant<int, float, std::string>;

std::map<std::string, Value>& Store() {
  static std::map<std::string, Value> store;
  return store;
}

// A value stored with another type reads as the fallback, as the engine's store does.
template <class T>
T Get(const std::string& key, const T& fallback) {
  auto it = Store().find(key);
  if (it == Store().end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

}  // namespace

std::string RedPacketPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Get<std::string>(key, fallback);
}
void RedPacketPrefs::SetString(const std::string& key, const std::string& value) { Store()[key] = value; }
int RedPacketPrefs::GetInt(const std::string& key, int fallback) { return Get<int>(key, fallback); }
void RedPacketPrefs::SetInt(const std::string& key, int value) { Store()[key] = value; }
float RedPacketPrefs::GetFloat(const std::string& key, float fallback) { return Get<float>(key, fallback); }
void RedPacketPrefs::SetFloat(const std::string& key, float value) { Store()[key] = value; }
bool RedPacketPrefs::HasKey(const std::string& key) { return Store().count(key) != 0; }
void RedPacketPrefs::DeleteKey(const std::string& key) { Store().erase(key); }
void RedPacketPrefs::DeleteAll() { Store().clear(); }

}  // namespace quvi::cashRedPacket

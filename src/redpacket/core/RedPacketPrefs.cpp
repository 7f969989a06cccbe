/*
 * Passes each preference call straight to the engine's PlayerPrefs. Keys go through unchanged,
 * without a prefix, so the same key used directly on PlayerPrefs names the same entry.
 */
#include "redpacket/core/RedPacketPrefs.h"

#include "platform/prefs/PlayerPrefs.h"

namespace quvi::cashRedPacket {

using engine::PlayerPrefs;

std::string RedPacketPrefs::GetString(const std::string& key, const std::string& fallback) {
  return PlayerPrefs::GetString(key, fallback);
}
void RedPacketPrefs::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
int RedPacketPrefs::GetInt(const std::string& key, int fallback) { return PlayerPrefs::GetInt(key, fallback); }
void RedPacketPrefs::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
float RedPacketPrefs::GetFloat(const std::string& key, float fallback) { return PlayerPrefs::GetFloat(key, fallback); }
void RedPacketPrefs::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
bool RedPacketPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void RedPacketPrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
// Not limited to red-packet keys. It also covers the device id RedPacketNetworkManager keeps here,
// so the next GetUDID makes a new one.
void RedPacketPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

}  // namespace quvi::cashRedPacket

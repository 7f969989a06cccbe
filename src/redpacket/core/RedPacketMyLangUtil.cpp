/*
 * XORs text with a repeating key, so a second pass with the same key restores it. An empty key
 * leaves the text unchanged.
 */
#include "redpacket/core/RedPacketMyLangUtil.h"

namespace quvi::cashRedPacket {

std::u16string RedPacketMyLangUtil::Encrypt(std::u16string_view text, std::u16string_view key) {
  std::u16string out(text);
  if (key.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = char16_t(out[i] ^ key[i % key.size()]);
  return out;
}

std::u16string RedPacketMyLangUtil::Decrypt(std::u16string_view units, std::u16string_view key) {
  return Encrypt(units, key);
}

void RedPacketMyLangUtil::ScrambleBytes(std::string& bytes, std::string_view key) {
  if (key.empty()) return;
  const size_t n = key.size();
  // A wrapping counter gives the same key position as index % n without a division per byte.
  size_t k = 0;
  for (char& c : bytes) {
    c = char(c ^ key[k]);
    if (++k == n) k = 0;
  }
}

}  // namespace quvi::cashRedPacket

#pragma once
#include <string>
#include <string_view>

namespace quvi::cashRedPacket {

// The character scrambler: each UTF-16 unit of the text XOR the key's unit at
// (index mod key length). Its own inverse.
class RedPacketMyLangUtil {
 public:
  static std::u16string Encrypt(std::u16string_view text, std::u16string_view key);
  static std::u16string Decrypt(std::u16string_view units, std::u16string_view key);
  // The same on bytes: equal to the unit form whenever text and key are ASCII,
  // as Base64 bodies and transport keys always are.
  static void ScrambleBytes(std::string& bytes, std::string_view key);

  // The word the strategy-A texts put in place of "*", kept scrambled under
  // paipaiKey (Decrypt(paipai, paipaiKey) gives it back).
  static inline const std::u16string paipai = u"\u7ED3\u5370";
  static constexpr std::u16string_view paipaiKey = u"quvi";
};

}  // namespace quvi::cashRedPacket

#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests (RFC 1321) of raw bytes, through OpenSSL's EVP interface.
class Md5 {
 public:
  static std::array<uint8_t, 16> Digest(std::string_view bytes);
  // 32 lower-case hex digits, high nibble first.
  static std::string Hex(std::string_view bytes);
};

}  // namespace engine

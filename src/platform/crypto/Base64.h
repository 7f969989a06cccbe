#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding) through OpenSSL's EVP interface.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // The decoded bytes, or nothing when the text is not Base64. Missing '=' padding
  // is accepted; white space and characters outside the alphabet are not.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine

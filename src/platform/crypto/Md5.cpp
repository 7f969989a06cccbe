#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
  std::array<uint8_t, 16> out{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != out.size()) {
    throw std::runtime_error("MD5 digest failed");
  }
  return out;
}

std::string Md5::Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (uint8_t b : Digest(bytes)) {
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0x0f]);
  }
  return hex;
}

}  // namespace engine

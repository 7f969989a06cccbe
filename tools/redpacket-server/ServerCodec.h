#pragma once
// Byte formats of the red-packet protocol, written independently of the client
// so the two implementations check each other: request signature (MD5), Base64,
// and the XOR scrambling keyed by the transport key plus a timestamp text.
#include <openssl/evp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rpserver {

inline std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned i = 0; i < length; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 15]);
  }
  return out;
}

// sign = md5(userID + body + time + signing key), lower-case hex.
inline std::string NetSign(int64_t userId, std::string_view body, int64_t timeMs,
                           std::string_view signKey) {
  std::string text = std::to_string(userId);
  text.append(body);
  text += std::to_string(timeMs);
  text.append(signKey);
  return Md5Hex(text);
}

inline std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

// Strict padded Base64; nothing for any other text.
inline std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;
      v[k] = value(c);
      if (v[k] < 0) return std::nullopt;
    }
    uint32_t triple = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) |
                      uint32_t(v[3]);
    out.push_back(char((triple >> 16) & 0xFF));
    if (pad < 2) out.push_back(char((triple >> 8) & 0xFF));
    if (pad < 1) out.push_back(char(triple & 0xFF));
  }
  return out;
}

// body[i] = text[i] XOR key[i mod key length]; its own inverse.
inline std::string Scramble(std::string_view text, std::string_view key) {
  std::string out(text);
  if (key.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = char(out[i] ^ key[i % key.size()]);
  return out;
}

// Request body on the wire: Scramble(Base64(json), transportKey + timestamp).
inline std::string EncodeBody(std::string_view json, std::string_view transportKey,
                              std::string_view timestamp) {
  std::string key(transportKey);
  key.append(timestamp);
  return Scramble(Base64Encode(json), key);
}

inline std::optional<std::string> DecodeBody(std::string_view body, std::string_view transportKey,
                                             std::string_view timestamp) {
  std::string key(transportKey);
  key.append(timestamp);
  return Base64Decode(Scramble(body, key));
}

}  // namespace rpserver

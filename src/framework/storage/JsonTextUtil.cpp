#include "framework/storage/JsonTextUtil.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/config/AppConfig.h"
#include "platform/crypto/Base64.h"

namespace framework {

std::string JsonTextUtil::PLAYER_DATA_ENCRYPT_KEY() {
  const std::string& key = AppConfig::Instance().playerDataEncryptKey;
  static bool warned = false;
  if (key.size() != 10 && !warned) {
    warned = true;
    engine::Debug::LogError("JsonTextUtil: the line-file key (playerDataEncryptKey) is not 10 digits");
  }
  return key;
}

std::string JsonTextUtil::Conversion(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  if (key.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
  return out;
}

std::string JsonTextUtil::EncryptNew(std::string_view text, std::string_view key) {
  return engine::Base64::Encode(Conversion(text, key));
}

std::optional<std::string> JsonTextUtil::DecryptNew(std::string_view text, std::string_view key) {
  std::optional<std::string> bytes = engine::Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return Conversion(*bytes, key);
}

bool JsonTextUtil::Add(const std::string& path, std::string_view text) {
  if (path.empty() || text.empty()) return false;
  if (!WriteData(path, text)) return false;
  engine::Debug::Log("===========Save data success. textPath:" + path);
  return true;
}

bool JsonTextUtil::WriteData(const std::string& path, std::string_view text) {
  if (path.empty() || text.empty()) return false;
  // One write of the whole line, so a record is either complete or torn at the end.
  std::string line = EncryptNew(text, PLAYER_DATA_ENCRYPT_KEY()) + "\n\n";
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    engine::Debug::LogError("JsonTextUtil: cannot open " + path + " for appending");
    return false;
  }
  bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) engine::Debug::LogError("JsonTextUtil: writing " + path + " failed");
  return ok;
}

std::optional<std::string> JsonTextUtil::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::vector<std::string>> JsonTextUtil::ReadLines(const std::string& path) {
  std::optional<std::string> whole = ReadFile(path);
  if (!whole) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(*whole);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void JsonTextUtil::DeleteText(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::remove(path, ec);
  }
}

bool JsonTextUtil::IsHas(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

}  // namespace framework

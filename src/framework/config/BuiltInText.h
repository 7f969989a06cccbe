#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// A built-in text asset by path without extension ("Configs/AppConfig"), read
// from the data directory (.json, then .txt); nothing when it does not exist.
std::optional<std::string> ReadBuiltInText(std::string_view assetPath);

}  // namespace framework

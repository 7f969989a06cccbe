#include "framework/config/BuiltInText.h"

#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"

namespace framework {

std::optional<std::string> ReadBuiltInText(std::string_view assetPath) {
  if (assetPath.empty() || assetPath.find("..") != std::string_view::npos) return std::nullopt;
  for (const char* extension : {".json", ".txt"}) {
    std::string path = engine::Paths::Join(engine::Paths::DataDir(), std::string(assetPath) + extension);
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace framework

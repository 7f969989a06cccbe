/*
 * Turns asset paths relative to the data folder into parsed layouts, text, sprites and sounds.
 * Layouts and text are read from disk here once SafePath has accepted the path, while sprites go
 * to SpriteAtlas and sounds to Audio with their folder prefix removed. Layout results, failures
 * included, stay in one shared map until ClearCache empties it, and nothing here locks that map.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {
namespace {

// std::less<> lets find take a string_view, so a cache hit builds no std::string.
std::map<std::string, std::shared_ptr<const LayoutAsset>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const LayoutAsset>, std::less<>> c;
  return c;
}

// Paths stay inside the data folder.
bool SafePath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
  size_t i = 0;
  // Checks each piece between slashes: "UI/Shop" passes, "UI/../x" fails at "..", "UI//x" fails on
  // an empty piece. The <= matters for "UI/", whose empty last piece starts at i == size.
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    std::string_view part = p.substr(i, j - i);
    if (part == ".." || part.empty()) return false;
    i = j + 1;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string; nullopt means only that the file could not be opened.
  return ss.str();
}

std::string_view StripPrefix(std::string_view p, std::string_view prefix) {
  return p.substr(0, prefix.size()) == prefix ? p.substr(prefix.size()) : p;
}

}  // namespace

std::shared_ptr<const LayoutAsset> Resources::LoadLayout(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const LayoutAsset> out;
  if (!SafePath(path)) {
    Debug::LogError("layout path refused: " + std::string(path));
  } else if (auto text = ReadFile(Paths::Join(Paths::DataDir(), std::string(path) + ".json"))) {
    // With exceptions off, a syntax error comes back as a discarded value, caught by the next
    // test.
    auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      Debug::LogError("layout " + std::string(path) + ".json is not a JSON object");
    } else {
      auto asset = std::make_shared<LayoutAsset>();
      asset->path = std::string(path);
      asset->root = std::move(doc);
      out = asset;
    }
  } else {
    Debug::LogError("layout not found: " + std::string(path));
  }
  // A failure is cached as null, so a missing layout is logged once and not looked for again until
  // ClearCache.
  cache.emplace(std::string(path), out);
  return out;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!SafePath(path)) {
    Debug::LogError("asset path refused: " + std::string(path));
    return std::nullopt;
  }
  std::string base = Paths::Join(Paths::DataDir(), std::string(path));
  // The first name that opens wins: with both A.json and A.txt present, "A" gives the .json text.
  // The empty extension lets a caller pass a full file name.
  for (const char* ext : {".json", ".txt", ""})
    if (auto t = ReadFile(base + ext)) return t;
  Debug::LogError("asset not found: " + std::string(path));
  return std::nullopt;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
  return SpriteAtlas::Get().Find(StripPrefix(path, "Sprites/"));
}

const AudioClip* Resources::LoadAudio(std::string_view path) {
  std::string_view name = StripPrefix(path, "Sounds/");
  if (!SafePath(name)) return nullptr;
  return Audio::Get().Load(std::string(name));
}

bool Resources::Exists(std::string_view path) {
  if (!SafePath(path)) return false;
  std::error_code ec;
  std::string base = Paths::Join(Paths::DataDir(), std::string(path));
  for (const char* ext : {".json", ".txt", ""})
    if (std::filesystem::is_regular_file(base + ext, ec)) return true;
  return false;
}

std::vector<std::string> Resources::LayoutPaths() {
  std::vector<std::string> out;
  for (const char* folder : {"UI", "Prefabs"}) {
    std::filesystem::path dir = std::filesystem::path(Paths::DataDir()) / folder;
    std::error_code ec;
    // A missing folder sets ec and the loop body never runs for it.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      // Turns UI/Shop/Row.json under the data folder into "UI/Shop/Row", the form LoadLayout
      // takes.
      auto rel = std::filesystem::relative(it->path(), Paths::DataDir(), ec);
      std::string s = rel.replace_extension().generic_string();
      out.push_back(s);
    }
  }
  // Root layouts ("UIRoot", "UIAutoMask") sit at the top of the data folder.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(Paths::DataDir(), ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto text = ReadFile(e.path().string());
    // An unreadable file becomes a null document, which is_object rejects. Other JSON may sit at
    // the top level, so a layout must have a name and either components or children.
    auto doc = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (doc.is_object() && (doc.contains("components") || doc.contains("children")) && doc.contains("name"))
      out.push_back(e.path().stem().string());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// Layouts that callers still hold live on through their shared_ptr.
void Resources::ClearCache() { Cache().clear(); }

}  // namespace engine

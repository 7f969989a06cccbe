#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/LayoutAsset.h"

namespace engine {

class AudioClip;
struct Sprite;

// Built-in assets under the data folder, found by path without extension
// ("UI/Red2TipsWindow", "Prefabs/PillButtonGold", "Configs/AppConfig",
// "Sounds/button", "Sprites/coin"). A missing or broken asset gives null
// with one log line; nothing throws.
class Resources {
 public:
  // Layouts are parsed once and cached.
  static std::shared_ptr<const LayoutAsset> LoadLayout(std::string_view path);
  // The text of <path>.json, <path>.txt or <path> itself.
  static std::optional<std::string> LoadText(std::string_view path);
  // "Sprites/name" or just "name".
  static const Sprite* LoadSprite(std::string_view path);
  // "Sounds/name" or just "name".
  static const AudioClip* LoadAudio(std::string_view path);
  static bool Exists(std::string_view path);
  // Every layout under UI/ and Prefabs/, and node files at the top of the
  // data folder (paths without extension), sorted.
  static std::vector<std::string> LayoutPaths();
  static void ClearCache();

  // Load<LayoutAsset>, Load<Sprite>, Load<AudioClip> or Load<std::string>.
  template <class T>
  static auto Load(std::string_view path) {
    if constexpr (std::is_same_v<T, LayoutAsset>) return LoadLayout(path);
    else if constexpr (std::is_same_v<T, Sprite>) return LoadSprite(path);
    else if constexpr (std::is_same_v<T, AudioClip>) return LoadAudio(path);
    else if constexpr (std::is_same_v<T, std::string>) return LoadText(path);
  }
};

}  // namespace engine

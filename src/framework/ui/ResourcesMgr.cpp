/*
 * Resolves an asset name by trying the prefixes in the order they were added, so an earlier prefix
 * hides a later one.
 */
#include "framework/ui/ResourcesMgr.h"

#include <algorithm>

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"

namespace framework {

void ResourcesMgr::SetLoadExtraPath(const std::string& path) {
  if (std::find(loadExtraPath_.begin(), loadExtraPath_.end(), path) == loadExtraPath_.end())
    loadExtraPath_.push_back(path);
}

std::optional<std::string> ResourcesMgr::FindAsset(const std::string& assetName) const {
  for (const std::string& prefix : loadExtraPath_) {
    // Plain concatenation: "UI/" and "Shop" give "UI/Shop", so a prefix must bring its own slash.
    std::string path = prefix + assetName;
    if (engine::Resources::Exists(path)) return path;
  }
  return std::nullopt;
}

void ResourcesMgr::LoadAsset(const std::string& assetName,
                             const std::function<void(std::shared_ptr<const engine::LayoutAsset>)>& callback) const {
  // The callback is skipped, with no log line, when nothing is found or the layout does not load.
  std::optional<std::string> path = FindAsset(assetName);
  if (!path) return;
  if (auto layout = engine::Resources::LoadLayout(*path)) callback(std::move(layout));
}

}  // namespace framework

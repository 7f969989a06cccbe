#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/UISingleton.h"

namespace engine {
struct LayoutAsset;
}

namespace framework {

// Finds layout assets under a list of path prefixes (the red-packet hub adds
// "UI/"), trying them in order.
class ResourcesMgr : public UISingleton<ResourcesMgr> {
 public:
  // Appends a prefix unless it is already listed.
  void SetLoadExtraPath(const std::string& path);
  const std::vector<std::string>& loadExtraPath() const { return loadExtraPath_; }
  // The first prefix + assetName that exists; nothing when none does.
  std::optional<std::string> FindAsset(const std::string& assetName) const;
  // Calls back at once with the first layout found; nothing when none is.
  void LoadAsset(const std::string& assetName,
                 const std::function<void(std::shared_ptr<const engine::LayoutAsset>)>& callback) const;

 private:
  std::vector<std::string> loadExtraPath_;
};

}  // namespace framework

#pragma once
#include <string>
#include <vector>

#include "platform/crypto/Random.h"
#include "platform/json/Json.h"

namespace framework {

// The configuration document: alternative configurations, one picked per device.
template <class T>
struct GameConfigGroup {
  std::vector<T> configs;
  bool enableConfigLoader = false;
  float configLoaderTimeout = 3;

  // The configuration with this label; otherwise one drawn by the label ratios
  // (r in [0, 100) against the running sum); otherwise the first. Null when empty.
  const T* GetConfigByLabel(const std::string& label, engine::Random& random) const {
    if (configs.empty()) return nullptr;
    for (const T& config : configs)
      if (config.getUserLabel() == label) return &config;
    int r = random.Range(0, 100);
    long long sum = 0;
    for (const T& config : configs) {
      sum += config.getLabelRatio();
      if (r < sum) return &config;
    }
    return &configs.front();
  }
  const T* GetConfigByLabel(const std::string& label) const {
    return GetConfigByLabel(label, engine::Random::Default());
  }

  JSON_FIELDS_IN_CLASS(GameConfigGroup, void, configs, enableConfigLoader, configLoaderTimeout)
};

}  // namespace framework

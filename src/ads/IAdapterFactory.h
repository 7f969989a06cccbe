#pragma once
#include <optional>
#include <vector>

#include "ads/AdConfig.h"
#include "ads/IAdAdapter.h"

namespace ads {

// A strategy seen from the gateway.
class IAdapterFactory {
 public:
  virtual ~IAdapterFactory() = default;
  // The configurations in effect, or none when the strategy could not start.
  virtual std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) = 0;
  virtual IAdAdapter* GetAdapter() = 0;
};

}  // namespace ads

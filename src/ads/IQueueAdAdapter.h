#pragma once
#include <string>

#include "ads/AdLoadListener.h"

namespace ads {

// Placement-level preloading of a network adapter, used by the queue strategy.
class IQueueAdAdapter {
 public:
  virtual ~IQueueAdAdapter() = default;
  virtual void preloadRewardVideoAd(const std::string& placementID, AdLoadListenerPtr listener) = 0;
  virtual void preloadInterstitialAd(const std::string& placementID, AdLoadListenerPtr listener) = 0;
};

}  // namespace ads

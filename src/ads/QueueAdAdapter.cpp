/*
 * Turns a list of network configurations into two round-robin queues of single placements, one
 * rewarded and one interstitial. Init creates the adapters and fills both queues; each preload
 * call then hands one placement to its adapter through PreloadNext and moves that queue's position
 * on. Queue entries refer to adapters by index into adapters_, so that vector may grow but its
 * order must stay as it is.
 */
#include "ads/QueueAdAdapter.h"

#include <map>

#include "ads/AdAdapterRegistry.h"
#include "ads/IQueueAdAdapter.h"
#include "platform/core/Log.h"

namespace ads {

namespace {

// Empty pieces are dropped, so "a,,b," gives a and b, and an empty string gives an empty list.
std::vector<std::string> SplitIds(const std::string& ids) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= ids.size()) {
    size_t comma = ids.find(',', start);
    std::string id = ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!id.empty()) out.push_back(id);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

void Join(std::string& ids, const std::string& id) { ids += (ids.empty() ? "" : ",") + id; }

}  // namespace

std::vector<AdConfig> QueueAdAdapter::MergePlacements(const std::vector<AdPlacementConfig>& placements) {
  std::vector<AdConfig> merged;
  std::map<std::string, size_t> byNetwork;
  for (const AdPlacementConfig& p : placements) {
    // emplace leaves an existing entry alone, so a repeated network keeps its first index.
    // Rewarded records A/r1, B/r2, A/r3 give A with "r1,r3", then B with "r2".
    auto [it, added] = byNetwork.emplace(p.adID, merged.size());
    if (added) {
      merged.emplace_back();
      merged.back().adID = p.adID;
    }
    AdConfig& c = merged[it->second];
    if (p.type == AdType::REWARD_AD) {
      Join(c.rewardID, p.placementID);
      c.enableReward = true;
    } else {
      Join(c.interstitialID, p.placementID);
      c.enableInterstitial = true;
    }
  }
  return merged;
}

std::optional<std::vector<AdConfig>> QueueAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
  for (const AdConfig& config : adConfigs) {
    auto adapter = AdAdapterRegistry::Create(AdAdapterRegistry::ClassNameFor(Text(config.adID)));
    if (!adapter) {
      engine::Debug::LogError("AdAdapter is Null![adID=" + Text(config.adID) + "]");
      continue;
    }
    adapter->init(config.appID, config.appKey, config);
    // Taken after the null check, so a skipped network uses up no index and the queue entries
    // match adapters_.
    size_t index = adapters_.size();
    adapters_.push_back(std::move(adapter));
    if (config.enableReward)
      for (const std::string& id : SplitIds(config.rewardID)) rewardPlacements_.push_back({index, id});
    if (config.enableInterstitial)
      for (const std::string& id : SplitIds(config.interstitialID)) interstitialPlacements_.push_back({index, id});
  }
  return adConfigs;
}

void QueueAdAdapter::PreloadNext(std::vector<Placement>& queue, size_t& next, bool reward,
                                 AdLoadListenerPtr listener) {
  if (queue.empty()) return;
  const Placement& p = queue[next % queue.size()];
  // The position moves on before the cast, so an adapter without placement-level loading still
  // uses up its turn and cannot block the queue. With three placements, position 2 is followed by
  // 0.
  next = (next + 1) % queue.size();
  auto* placementLevel = dynamic_cast<IQueueAdAdapter*>(adapters_[p.adapter].get());
  if (!placementLevel) return;
  if (reward)
    placementLevel->preloadRewardVideoAd(p.placementID, std::move(listener));
  else
    placementLevel->preloadInterstitialAd(p.placementID, std::move(listener));
}

void QueueAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr listener, bool) {
  PreloadNext(rewardPlacements_, nextReward_, true, std::move(listener));
}

void QueueAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr listener, bool) {
  PreloadNext(interstitialPlacements_, nextInterstitial_, false, std::move(listener));
}

bool QueueAdAdapter::canShowHighInterstitialAdPrice(float) {
  engine::Debug::Log("can show high price");
  return true;
}

bool QueueAdAdapter::canShowHighRewardAdPrice(float) {
  engine::Debug::Log("can show high price");
  return true;
}

}  // namespace ads

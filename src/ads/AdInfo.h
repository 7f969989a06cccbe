#pragma once
#include <string>

namespace ads {

// Revenue record of one closed ad, handed over by the network adapter.
struct AdInfo {
  double ecpm = 0;
  double price = 0;
  std::string ad_source_id;

  AdInfo() = default;
  AdInfo(double ecpm, double price, std::string adSourceId)
      : ecpm(ecpm), price(price), ad_source_id(std::move(adSourceId)) {}
};

}  // namespace ads

/*
 * Maps the configured strategy to the factory object that carries it out, and strategy names to
 * enum values.
 */
#include "ads/AdConstant.h"

#include "ads/CompositeAdAdapter.h"
#include "ads/PercentAdAdapter.h"
#include "ads/PercentEachAdAdapter.h"

namespace ads {

std::unique_ptr<IAdapterFactory> AdConstant::GetAdapterFactory(AdLoadType type) {
  switch (type) {
    case AdLoadType::Percent:
      return std::make_unique<PercentAdAdapter>();
    case AdLoadType::PercentEach:
      return std::make_unique<PercentEachAdAdapter>();
    // NONE lands here too, so a direct call with it gives the composite strategy.
    default:
      return std::make_unique<CompositeAdAdapter>();
  }
}

// A named strategy wins over the switch: Composite with isPercentADChose true still gives the
// composite one.
std::unique_ptr<IAdapterFactory> AdConstant::ChooseFactory(AdLoadType type, bool isPercentADChose) {
  if (type != AdLoadType::NONE) return GetAdapterFactory(type);
  if (isPercentADChose) return std::make_unique<PercentAdAdapter>();
  return std::make_unique<CompositeAdAdapter>();
}

std::optional<AdConstant::AdLoadType> AdConstant::ParseAdLoadType(std::string_view name) {
  if (name == "NONE") return AdLoadType::NONE;
  if (name == "Percent") return AdLoadType::Percent;
  if (name == "Composite") return AdLoadType::Composite;
  if (name == "PercentEach") return AdLoadType::PercentEach;
  // Matching is exact and case-sensitive, so "percent" gives none.
  return std::nullopt;
}

}  // namespace ads

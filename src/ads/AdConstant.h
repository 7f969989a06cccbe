#pragma once
#include <memory>
#include <optional>
#include <string_view>

namespace ads {

class IAdapterFactory;

class AdConstant {
 public:
  // The configured ad strategy.
  enum class AdLoadType { NONE = 0, Percent = 1, Composite = 2, PercentEach = 3 };

  // Percent -> one draw for the run, PercentEach -> a draw per show, anything
  // else -> the composite strategy.
  static std::unique_ptr<IAdapterFactory> GetAdapterFactory(AdLoadType type);
  // Strategy chosen by the application configuration (its enum, and the
  // one-draw switch when the enum is NONE).
  static std::unique_ptr<IAdapterFactory> ChooseFactory(AdLoadType type, bool isPercentADChose);
  // Parses a strategy name ("NONE", "Percent", "Composite", "PercentEach").
  static std::optional<AdLoadType> ParseAdLoadType(std::string_view name);
};

}  // namespace ads

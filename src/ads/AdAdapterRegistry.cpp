#include "ads/AdAdapterRegistry.h"

#include <map>

#include "ads/AdEnvironment.h"
#include "ads/DebugAdAdapter.h"
#include "ads/SimulatedAdAdapter.h"
#include "framework/utils/GameUtils.h"

namespace ads {

namespace {

// Networks served by the desktop's simulated network, by class name.
const char* const kSimulatedNetworks[] = {"TopOn", "Gdt", "Sim"};

std::map<std::string, AdAdapterRegistry::Factory>& Overrides() {
  static std::map<std::string, AdAdapterRegistry::Factory> overrides;
  return overrides;
}

}  // namespace

std::string AdAdapterRegistry::ClassNameFor(const std::string& adID) {
  return framework::GameUtils::Capitialize(adID) + "AdAdapter";
}

std::unique_ptr<IAdAdapter> AdAdapterRegistry::Create(const std::string& className) {
  auto it = Overrides().find(className);
  if (it != Overrides().end()) return it->second ? it->second() : nullptr;
  if (className == "DebugAdAdapter") {
    // The built-in debug network closes every show at once; on the desktop it is
    // served by the simulated network unless asked for as it is.
    if (AdEnvironment::Current().Setting("ads.debugAdapter") == "instant") return std::make_unique<DebugAdAdapter>();
    return std::make_unique<SimulatedAdAdapter>("Debug");
  }
  for (const char* network : kSimulatedNetworks)
    if (className == std::string(network) + "AdAdapter") return std::make_unique<SimulatedAdAdapter>(network);
  return nullptr;
}

std::vector<std::string> AdAdapterRegistry::KnownClasses() {
  std::vector<std::string> names{"DebugAdAdapter"};
  for (const char* network : kSimulatedNetworks) names.push_back(std::string(network) + "AdAdapter");
  return names;
}

void AdAdapterRegistry::OverrideForTest(const std::string& className, Factory factory) {
  Overrides()[className] = std::move(factory);
}

void AdAdapterRegistry::ResetOverrides() { Overrides().clear(); }

}  // namespace ads

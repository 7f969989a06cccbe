#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"

namespace ads {

// The fixed set of network adapter classes the app knows, by class name. A
// configured network whose class is not here is logged and left out; nothing is
// ever loaded from outside. On the desktop every name is served by the
// simulated network; `--config ads.debugAdapter=instant` gives the debug
// network ("debug") its own instant behaviour.
class AdAdapterRegistry {
 public:
  using Factory = std::function<std::unique_ptr<IAdAdapter>()>;

  // Class name for a configured ad id: first letter upper-cased + "AdAdapter".
  static std::string ClassNameFor(const std::string& adID);
  // A new adapter of that class, or null when the class is unknown.
  static std::unique_ptr<IAdAdapter> Create(const std::string& className);
  static std::vector<std::string> KnownClasses();

  // Tests replace a class's factory (e.g. with a scripted fake) and restore it.
  static void OverrideForTest(const std::string& className, Factory factory);
  static void ResetOverrides();
};

}  // namespace ads

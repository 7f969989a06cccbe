#pragma once
#include <string>

namespace analytics {

// Device facts and the native toast, as the platform plugins answer them.
// Every getter answers an empty text when the platform has no value.
class IDevicePlugin {
 public:
  virtual ~IDevicePlugin() = default;
  virtual std::string deviceModel() const = 0;
  virtual std::string operatingSystem() const = 0;
  virtual std::string appVersion() const = 0;
  virtual std::string packageName() const = 0;
  virtual std::string getDeviceIdfa() const = 0;
  virtual std::string getDeviceUDID() const = 0;
  virtual std::string GetAndroidID() const = 0;
  virtual std::string GetIMEI() const = 0;
  virtual std::string GetOAID() const = 0;
  // "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
  virtual std::string internetReachability() const = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // The plugin's toast, shown only when the remote configuration allows toasts.
  virtual void ShowTips(const std::string& text) = 0;
};

}  // namespace analytics

#pragma once

namespace framework {

// Handle of one event subscription; releasing it removes the handler.
class IRelease {
 public:
  virtual ~IRelease() = default;
  virtual void Release() = 0;
};

}  // namespace framework

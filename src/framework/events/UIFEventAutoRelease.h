#pragma once
#include <memory>
#include <vector>

#include "framework/events/IRelease.h"
#include "platform/core/Component.h"

namespace framework {

// A component that releases the event subscriptions handed to it when it is
// destroyed: Subscribe on an event, AutoRelease the handle. A class that
// overrides OnDestroy calls UIFEventAutoRelease::OnDestroy().
class UIFEventAutoRelease : public engine::Component {
 public:
  void AutoRelease(std::unique_ptr<IRelease> handle) {
    if (handle) releaseIDList.push_back(std::move(handle));
  }
  // Releases every handle in the order added (releasing twice is harmless).
  void RemoveAllListener() {
    for (auto& handle : releaseIDList) handle->Release();
  }
  void OnDestroy() override { RemoveAllListener(); }

 protected:
  std::vector<std::unique_ptr<IRelease>> releaseIDList;
};

}  // namespace framework

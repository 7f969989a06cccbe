#pragma once
#include <any>
#include <utility>

#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/WindowBase.h"
#include "redpacket/core/GameUIManagerWindows.h"

namespace quvi::cashRedPacket {

// The open parameters the red-packet core hands over by class name (its own
// records, carried as std::any) wrapped for the window framework.
struct RedPacketWindowParam : framework::UIOpenWindowParameterBase {
  explicit RedPacketWindowParam(std::any value) : value(std::move(value)) {}
  std::any value;
};

// The core record of type T a window was opened with, or null.
template <class T>
const T* WindowParamAs(const framework::WindowBase& window) {
  if (auto* direct = window.OpenParam<T>()) return direct;
  if (auto* wrapped = window.OpenParam<RedPacketWindowParam>()) return std::any_cast<T>(&wrapped->value);
  // The app's window access wraps the core's records in its own carrier.
  if (auto* wrapped = window.OpenParam<AnyWindowParameter>()) return std::any_cast<T>(&wrapped->value);
  return nullptr;
}

}  // namespace quvi::cashRedPacket

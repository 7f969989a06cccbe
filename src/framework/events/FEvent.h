#pragma once
#include "framework/events/FEventRegister.h"

namespace framework {

// A typed event: the subscription side plus the public broadcast.
template <typename... Args>
class FEvent : public FEventRegister<Args...> {
 public:
  void BroadCastEvent(const Args&... args) { this->BroadCastEventImpl(args...); }
};

}  // namespace framework

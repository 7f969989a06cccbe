#pragma once
#include <cstdint>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"

namespace engine {

// A wall clock that starts at a given moment and moves with unscaled frame
// time, so a headless run with a fixed step sees the same dates every time
// (--config clock.startMs=...).
class FrameClock : public Clock {
 public:
  FrameClock(int64_t startMs, int utcOffsetSeconds)
      : startMs_(startMs), utcOffsetSeconds_(utcOffsetSeconds) {}
  int64_t NowMs() const override { return startMs_ + int64_t(Time::unscaledTime() * 1000.0); }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }

 private:
  int64_t startMs_;
  int utcOffsetSeconds_;
};

}  // namespace engine
